/*
 * Moves an item's slots in the key index when its first letters change. For each of the two item
 * sections, filedLetter gives the letter it is filed under before and after; 0 means not filed.
 * Equal letters need no work, so an unchanged item costs no index write.
 */
#include "inventory_menu/item_index.h"

#include "records/key_index.h"

#include <array>
#include <string>

namespace vantro::inventory_menu {
namespace {

constexpr std::array<records::KeySection, 2> kItemSections{records::itemNumberSection,
                                                          records::itemDescriptionSection};

// The letter index an item is filed under in a section; 0 when it is not filed.
int filedLetter(records::KeySection section, const std::optional<records::InventoryRecord>& item) {
    if (!item || !records::isFiledInIndex(*item)) return 0;
    const std::string& key =
        section == records::itemNumberSection ? item->itemNumber : item->description;
    return records::keyLetterIndex(key.front());
}

} // namespace

void refileItem(InventoryMenuRun& run, std::int64_t n,
                const std::optional<records::InventoryRecord>& was,
                const records::InventoryRecord& now) {
    for (const records::KeySection section : kItemSections) {
        const int oldLetter = filedLetter(section, was);
        const int newLetter = filedLetter(section, now);
        // E.g. a description changed from Apple to Avocado keeps its letter, and nothing is
        // written. Apple to Banana adds a slot under B's letter index, then removes the one under
        // A's.
        if (oldLetter == newLetter) continue;
        if (newLetter != 0) records::addKey(run.frame, kKeyIndexSlot, section, newLetter, n);
        if (oldLetter != 0) records::removeKey(run.frame, kKeyIndexSlot, section, oldLetter, n);
    }
}

} // namespace vantro::inventory_menu
