#pragma once

#include "sales_screen/sales_run.h"

#include <vector>

// The sale being rung up (F1) and how it stands on the screen.
namespace vantro::sales_screen {

struct SaleInProgress {
    records::Sale sale;
    records::CustomerRecord customer; // its name blank for a walk-in customer
    std::vector<records::InventoryRecord> items; // one per line of the sale
    std::vector<records::SalesItemRecord> salesFile;
};

// The item's open rentals, counted in copies.
int copiesRentedOut(const std::vector<records::SalesItemRecord>& salesFile,
                    std::int64_t itemRecordNumber);

// Title, invoice number and the column heading.
void showSaleHeading(SalesRun& run, const SaleInProgress& s);
// Name, telephone, balance and rentals out of the customer (or "WALK-IN CUSTOMER").
void showCustomer(SalesRun& run, const SaleInProgress& s);
// The last lines that fit, then subtotal, tax and total.
void showLines(SalesRun& run, const SaleInProgress& s);
// The item about to go on a line: number, description, stock and copies out.
void showItem(SalesRun& run, const SaleInProgress& s, const FoundItem& found);

// F1's steps; each returns the step to go to.
enum class SaleStep { customer, lines, tender, accept };
SaleStep askCustomer(SalesRun& run, SaleInProgress& s);
SaleStep askLines(SalesRun& run, SaleInProgress& s);
SaleStep askTenders(SalesRun& run, SaleInProgress& s);

// The receipt on the printer.
void printReceipt(SalesRun& run, const SaleInProgress& s);

} // namespace vantro::sales_screen
