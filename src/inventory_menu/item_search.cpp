/*
 * Finds an item in use from typed text by searching the key index twice: the item-number chain
 * first, and the description chain only when that finds nothing.
 */
#include "inventory_menu/item_search.h"

#include "records/text_search.h"

namespace vantro::inventory_menu {
namespace {

// The text search over one section's chain: items in use only.
std::optional<std::int64_t> searchSection(InventoryMenuRun& run, records::KeySection section,
                                          std::string_view text) {
    // Accepts a record only when its number is at most the item count and its decoded record is
    // not marked deleted.
    const auto inUse = [&run](std::int64_t n, std::span<const std::uint8_t> record) {
        return n <= run.itemCount && !records::isDeleted(records::decodeInventoryRecord(record));
    };
    const auto match =
        records::searchKeyText(run.frame, kKeyIndexSlot, kInventorySlot, section, text, inUse);
    if (!match) return std::nullopt;
    return match->recordNumber;
}

} // namespace

std::optional<std::int64_t> findItemByText(InventoryMenuRun& run, std::string_view text) {
    if (auto byNumber = searchSection(run, records::itemNumberSection, text)) return byNumber;
    return searchSection(run, records::itemDescriptionSection, text);
}

} // namespace vantro::inventory_menu
