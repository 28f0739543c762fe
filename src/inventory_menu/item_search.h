#pragma once

#include "inventory_menu/inventory_menu_run.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vantro::inventory_menu {

// The item in use a text names, through the key index: by its item number, else by its
// description, each by the suite's text search (the chain of the text's first letter,
// capitals or not, a whole field equal to the text before one that only contains it).
// Deleted items are passed over.
std::optional<std::int64_t> findItemByText(InventoryMenuRun& run, std::string_view text);

} // namespace vantro::inventory_menu
