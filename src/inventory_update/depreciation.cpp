#include "common/number_text.h"
#include "common/program_table.h"
#include "inventory_update/depreciation_report.h"
#include "inventory_update/inventory_functions.h"
#include "inventory_update/record_display.h"

#include <string>
#include <utility>

namespace vantro::inventory_update {
namespace {

// The percentage as a fraction; asked until it is above 0. No upper limit: the range
// in the prompt is a hint.
float askReductionFraction(InventoryRun& run) {
    clearFromRow(run, 15);
    common::FieldEntry& entry = run.entry;
    entry.promptText = std::string("Reduce by % (99.99-00.01)") + common::Frame::kBlankLine;
    entry.promptPosition = 896;
    entry.fieldPosition = 921;
    entry.lowestCharacter = '.';
    entry.highestCharacter = '9';
    entry.fieldLength = 5;
    entry.leadCharacter = ' ';
    for (;;) {
        entry.enterField(run.frame);
        if (entry.escaped()) run.frame.startProgram(common::program::kTriska);
        const float fraction = common::toSingle(entry.entryValue) / 100.0f;
        if (fraction > 0) return fraction;
    }
}

// The record display of the item before its depreciation.
void showItemAsItWas(InventoryRun& run, std::int64_t r, float oldCost) {
    const float newCost = std::exchange(run.item.unitCost, oldCost);
    showInventoryRecord(run, r);
    run.item.unitCost = newCost;
}

} // namespace

void depreciateInventory(InventoryRun& run) {
    DepreciationReport report;
    report.reductionFraction = askReductionFraction(run);
    printDepreciationHeading(run, report);
    const auto change = run.frame.beginBulkChange(); // every item lowered, or none
    for (std::int64_t r = 1; r <= run.recordCount; ++r) {
        if (!readItem(run, r)) continue;
        if (records::isDeleted(run.item)) {
            showInventoryRecord(run, r);
            continue;
        }
        const float oldCost = run.item.unitCost;
        const float reduction = oldCost * report.reductionFraction;
        run.item.unitCost = oldCost - reduction;
        // A cost that did not reach the disk is not reported as depreciated. The item
        // as it was shows only while a failed write is handled: otherwise the
        // depreciated item would replace it on the screen at once.
        if (!writeItem(run, r, [&] { showItemAsItWas(run, r, oldCost); })) continue;
        showInventoryRecord(run, r);
        printDepreciationLine(run, report, r, oldCost);
    }
    printDepreciationTotals(run, report);
    finishRun(run);
}

} // namespace vantro::inventory_update
