#pragma once

#include "platform/pc/machine.h"

namespace vantro::billing {

// WENDRA, billing: statements of account for a range of customers, to the printer.
void runWendra(platform::Machine& machine);

} // namespace vantro::billing
