#pragma once

#include "inventory_menu/inventory_menu_run.h"

// The functions of the menu. Each ends by starting the program again; none returns.
namespace vantro::inventory_menu {

// Appends a new item and files it in the index. `leaveTo` is where Escape in the first
// field goes: the menu, or the main menu when the inventory is empty and there is no
// menu to go back to.
[[noreturn]] void addItem(InventoryMenuRun& run, const char* leaveTo);
// Rewrites the fields typed over an item found by number or text.
[[noreturn]] void changeItem(InventoryMenuRun& run);
// Marks an item deleted and takes it out of the index.
[[noreturn]] void deleteItem(InventoryMenuRun& run);
// Adds units received to the stock and takes them off the units on order.
[[noreturn]] void receiveStock(InventoryMenuRun& run);
// Every item at or below its re-order point, on the screen or the printer.
[[noreturn]] void reorderReport(InventoryMenuRun& run);

} // namespace vantro::inventory_menu
