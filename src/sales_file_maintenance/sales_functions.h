#pragma once

#include "sales_file_maintenance/sales_run.h"

// The four sales file functions of the menu. Each runs until the operator leaves it
// (or, for printing, to the end of the file) and then starts the program again; none
// returns.
namespace vantro::sales_file_maintenance {

// Appends new sales records, one line after the other.
[[noreturn]] void addSales(SalesRun& run);
// Loads a sales record by its record number and lets the operator retype its fields.
[[noreturn]] void correctSales(SalesRun& run);
// Pages through the sales records newest first and purges records.
[[noreturn]] void purgeDisplaySales(SalesRun& run);
// Prints every sales record in use, oldest first, and shows the lines on the screen.
[[noreturn]] void printSales(SalesRun& run);

} // namespace vantro::sales_file_maintenance
