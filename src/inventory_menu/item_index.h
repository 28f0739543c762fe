#pragma once

#include "inventory_menu/inventory_menu_run.h"

#include <cstdint>
#include <optional>

// Keeping the key index current as items are added, changed and deleted: an item is
// filed as the index rebuild would file it, under the first letters of its item number
// and description, so a rebuild changes nothing but the order of slots.
namespace vantro::inventory_menu {

// Files item n as it now is and empties the slots it had as it was (none for a new
// item): a first letter that changed moves its slot, a deleted item leaves both
// chains. The new slot is filed before the old one is emptied, so a stop in between
// leaves a stale slot, which every lookup passes over, never a missing one.
void refileItem(InventoryMenuRun& run, std::int64_t n,
                const std::optional<records::InventoryRecord>& was,
                const records::InventoryRecord& now);

} // namespace vantro::inventory_menu
