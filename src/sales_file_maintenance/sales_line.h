#pragma once

#include "sales_file_maintenance/sales_run.h"

#include "common/print_line.h"

// The sales line: one record on one line, the way every function shows it.
namespace vantro::sales_file_maintenance {

// Takes the status text of the sale buffer, after every read and every field entered.
void unpackSale(SalesRun& run);

// The sale buffer through the sales line mask, with a line end.
void writeSalesLine(SalesRun& run, common::OutputDevice& device);

// Writes the sale buffer at the position of the first field. In add mode, the line
// shown after the tenth added one wipes the screen and goes back to row 4.
void showSalesLine(SalesRun& run);

} // namespace vantro::sales_file_maintenance
