/*
 * Zeroes either the month-to-date or the year-to-date sales units and amount of every readable
 * inventory record. Each record is shown before and after, then written back, and finishRun ends
 * the run.
 */
#include "inventory_update/inventory_functions.h"
#include "inventory_update/record_display.h"

namespace vantro::inventory_update {

void resetPeriod(InventoryRun& run, MenuChoice period) {
    const auto change = run.frame.beginBulkChange(); // every item reset, or none
    for (std::int64_t r = 1; r <= run.recordCount; ++r) {
        if (!readItem(run, r)) continue;
        showInventoryRecord(run, r);
        // Any period other than the month-end reset clears the year-to-date pair.
        if (period == kMonthEndReset) {
            run.item.mtdUnitsSold = 0;
            run.item.mtdSalesAmount = 0;
        } else {
            run.item.ytdUnitsSold = 0;
            run.item.ytdSalesAmount = 0;
        }
        showInventoryRecord(run, r);
        writeItem(run, r);
    }
    finishRun(run);
}

} // namespace vantro::inventory_update
