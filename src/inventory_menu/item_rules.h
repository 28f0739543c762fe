#pragma once

#include "inventory_menu/inventory_menu_run.h"

#include <cstdint>
#include <string>
#include <string_view>

// What an item must be: the refusals of the form and of a delete.
namespace vantro::inventory_menu {

// Why the item number cannot be the item's (it must start with a capital A to Z, the
// item's category, and no other item in use may have it, capitals or not); empty when
// it can.
std::string itemNumberRefusal(InventoryMenuRun& run, std::string_view itemNumber);

// Why the description cannot be the item's (an item without one is an empty record
// that the index leaves out); empty when it can.
std::string descriptionRefusal(std::string_view description);

// True when a sales record has the item out on rent.
bool isRentedOut(InventoryMenuRun& run, std::int64_t itemRecord);

} // namespace vantro::inventory_menu
