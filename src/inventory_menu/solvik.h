#pragma once

#include "platform/pc/machine.h"

namespace vantro::inventory_menu {

// SOLVIK, the inventory menu: adds, changes and deletes items, receives stock, reports
// what to re-order, and leads to the inventory global update and the index
// recreation. After each function the program starts itself again.
void runSolvik(platform::Machine& machine);

} // namespace vantro::inventory_menu
