/*
 * Asks for an item by record number, item number or description until one in use is found. Text
 * made only of digits is a record number, checked against the item count; any other text goes to
 * findItemByText. A found record that is deleted or has no item number is reported as not found,
 * and the question is asked again.
 */
#include "inventory_menu/item_find.h"

#include "common/screen_text.h"
#include "inventory_menu/item_form.h"
#include "inventory_menu/item_search.h"
#include "records/byte_fields.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace vantro::inventory_menu {
namespace {

constexpr int kFindLength = 25;

bool isRecordNumber(const std::string& text) {
    // This is true for an empty text as well, but findItem has already gone back to the menu on
    // empty text before calling it.
    return std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The record number the typed text names, if it names an item in use.
std::optional<std::int64_t> itemNamed(InventoryMenuRun& run, const std::string& text) {
    if (!isRecordNumber(text)) return findItemByText(run, text);
    // The number comes from the entry's value, not from the text. With 10 items, typing 12 finds
    // no item, and neither does typing 0.
    const double n = run.entry.entryValue;
    if (n < 1 || n > static_cast<double>(run.itemCount)) return std::nullopt;
    return static_cast<std::int64_t>(n);
}

} // namespace

void findItem(InventoryMenuRun& run) {
    for (;;) {
        run.entry = common::FieldEntry{
            .fieldLength = kFindLength,
            .promptText = common::promptLine("Record#/Item#/Desc"),
            .promptPosition = kQuestionPromptCode,
            .fieldPosition = kQuestionFieldCode,
            .lowestCharacter = ' ',
            .highestCharacter = '~',
            .leadCharacter = 0,
        };
        run.entry.enterField(run.frame);
        const std::string text = run.entry.entryText;
        if (run.entry.escaped() || text.empty()) backToMenu(run);
        const std::optional<std::int64_t> n = itemNamed(run, text);
        if (n) readItem(run, *n);
        // A deleted item found by its record number is no item, nor a record without
        // an item number.
        if (n && !records::isDeleted(run.item) &&
            !records::isBlankOrZeroText(run.item.itemNumber)) {
            showMessage(run, "");
            drawItemForm(run);
            showItemValues(run);
            return;
        }
        showMessage(run, text + " NOT FOUND !!!");
    }
}

} // namespace vantro::inventory_menu
