#pragma once

#include "platform/pc/machine.h"

namespace vantro::sales_file_maintenance {

// MELVOR, the sales file maintenance program: its menu, and the function chosen
// there, after which the program starts itself again.
void runMelvor(platform::Machine& machine);

} // namespace vantro::sales_file_maintenance
