#pragma once

#include "platform/pc/machine.h"

namespace vantro::sales_screen {

// GASTOL, the sales screen: rentals and sales rung up, returns, rentals out, voids.
void runGastol(platform::Machine& machine);

} // namespace vantro::sales_screen
