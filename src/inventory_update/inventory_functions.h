#pragma once

#include "inventory_update/inventory_run.h"

// The functions of the menu. Each works through the inventory file record by record,
// shows every record it handles, and ends with `finishRun`; none returns.
namespace vantro::inventory_update {

// Asks what to replace and where (F1 to F5, and Enter alone); Escape at the first
// question starts the program again.
void askReplacement(InventoryRun& run);
// Replaces the search value by the replacement value in the chosen field of every
// record of the range that holds it exactly.
[[noreturn]] void replaceFieldValue(InventoryRun& run);

// Clears the month-to-date (kMonthEndReset) or year-to-date (kYearEndReset) units and
// dollars of every record, deleted ones included.
[[noreturn]] void resetPeriod(InventoryRun& run, MenuChoice period);

// Asks the percentage, lowers every unit cost by it and prints the report.
[[noreturn]] void depreciateInventory(InventoryRun& run);

} // namespace vantro::inventory_update
