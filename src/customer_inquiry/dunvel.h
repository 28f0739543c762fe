#pragma once

#include "platform/pc/machine.h"

namespace vantro::customer_inquiry {

// DUNVEL, the customer transaction inquiry program: its menu, and the list chosen
// there, after which the program starts itself again.
void runDunvel(platform::Machine& machine);

} // namespace vantro::customer_inquiry
