#pragma once

#include "sales_file_maintenance/sales_run.h"

// The field-by-field entry of a sales line, shared by adding and correcting.
namespace vantro::sales_file_maintenance {

// Starts a line: prompts back on row 1, row 16 wiped, the line shown.
void startSalesLine(SalesRun& run);

// Asks the eleven fields of the line one after the other, then "Correct (Y/N)?", until
// the line is accepted; the sale buffer then holds it. Escape steps back a field;
// Escape in the first field ends the function (back to the menu).
void enterSalesLine(SalesRun& run);

} // namespace vantro::sales_file_maintenance
