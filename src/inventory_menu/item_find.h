#pragma once

#include "inventory_menu/inventory_menu_run.h"

namespace vantro::inventory_menu {

// Asks for an item until one in use is found: digits are its record number, any other
// text its item number or a description (see findItemByText). The item is then in the
// item buffers and shown on the form. Escape or Enter alone goes back to the menu.
void findItem(InventoryMenuRun& run);

} // namespace vantro::inventory_menu
