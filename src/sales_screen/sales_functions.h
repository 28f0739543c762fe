#pragma once

#include "sales_screen/sales_run.h"

// The four functions of the menu. Each ends by starting the program again.
namespace vantro::sales_screen {

// F1: a sale rung up, tendered, recorded and its receipt printed.
[[noreturn]] void rentOrSell(SalesRun& run);
// F2: rentals marked returned, item after item.
[[noreturn]] void returnRentals(SalesRun& run);
// F3: every rental out, oldest due first, on the screen or the printer.
[[noreturn]] void listRentalsOut(SalesRun& run);
// F4: one of today's sales undone.
[[noreturn]] void voidSale(SalesRun& run);

// Completes a sale (or void) that an earlier run left unfinished; says so.
void completeUnfinishedChange(SalesRun& run);

} // namespace vantro::sales_screen
