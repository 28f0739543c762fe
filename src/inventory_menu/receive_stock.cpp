/*
 * Adds received units to a found item's stock and lowers its units on order by the same amount.
 * Only those two fields are marked for the write-back, after which the item is shown again.
 */
#include "inventory_menu/item_find.h"
#include "inventory_menu/item_form.h"
#include "inventory_menu/menu_functions.h"

#include "common/number_text.h"
#include "common/screen_text.h"

#include <algorithm>
#include <limits>

namespace vantro::inventory_menu {
namespace {

constexpr int kUnitsLength = 5;
constexpr double kLargestStock = std::numeric_limits<std::int16_t>::max();

// The units received; 0 for Escape or none.
int askUnitsReceived(InventoryMenuRun& run) {
    // Asks again after the message until stock plus units fits a 2-byte count: stock 32000 with
    // 800 received gives 32800, which is refused.
    for (;;) {
        run.entry = common::FieldEntry{
            .fieldLength = kUnitsLength,
            .promptText = common::promptLine("Units Received"),
            .promptPosition = kQuestionPromptCode,
            .fieldPosition = kQuestionFieldCode,
            .lowestCharacter = '0',
            .highestCharacter = '9',
            .leadCharacter = 0,
        };
        run.entry.enterField(run.frame);
        if (run.entry.escaped()) return 0;
        const double units = run.entry.entryValue;
        if (units + run.item.quantityInStock <= kLargestStock) return static_cast<int>(units);
        showMessage(run, "STOCK CANNOT PASS 32767 !!!");
    }
}

} // namespace

void receiveStock(InventoryMenuRun& run) {
    startFunction(run, "R E C E I V E");
    findItem(run);
    const int units = askUnitsReceived(run);
    // Escape or 0 leaves for the menu before anything is changed or written.
    if (units == 0) backToMenu(run);
    run.item.quantityInStock = static_cast<std::int16_t>(run.item.quantityInStock + units);
    // On order never goes below zero: 10 on order and 15 received leaves 0.
    run.item.quantityOnOrder =
        static_cast<std::int16_t>(std::max(run.item.quantityOnOrder - units, 0));
    TypedFields received;
    received.set(kStockField).set(kOnOrderField);
    const std::int64_t n = run.itemRecord;
    // A write the error handler skips goes back to the menu without showing or reporting the
    // units.
    if (!writeItemBytes(run, n, withTypedFields(run.itemBytes, run.item, received)))
        backToMenu(run);
    showItemValues(run);
    clearFromRow(run, kQuestionRow);
    endWithMessage(run, common::plainNumber(static_cast<double>(units)) + "units received");
}

} // namespace vantro::inventory_menu
