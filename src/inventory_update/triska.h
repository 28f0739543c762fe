#pragma once

#include "platform/pc/machine.h"

namespace vantro::inventory_update {

// TRISKA, the inventory global update program: its menu, and the function chosen
// there, after which the program starts itself again.
void runTriska(platform::Machine& machine);

} // namespace vantro::inventory_update
