/*
 * Draws the F1 screen: the heading, the customer panel, the last sale lines that fit with their
 * totals, and the item about to go on a line. Open rentals and copies out are counted from the
 * sales file cached in SaleInProgress, not read again. Each function clears its own rows first, so
 * any part can be redrawn at any step.
 */
#include "sales_screen/sale_screen.h"

#include <algorithm>
#include <cstdio>

namespace vantro::sales_screen {
namespace {

// "NN ITEM NUMBER     DESCRIPTION          R A  QTY     PRICE    AMOUNT DUE"
std::string lineText(const SaleInProgress& s, std::size_t i) {
    // Lines are numbered from 1. R marks a rental and S a sale. The price level is copied as it
    // stands. A due date is added only for rentals.
    const records::SaleLine& line = s.sale.lines[i];
    const records::InventoryRecord& item = s.items[i];
    std::string text = rightAligned(std::to_string(i + 1), 2) + " " + padded(item.itemNumber, 15) +
                       " " + padded(item.description, 20) + " " + (line.rental ? "R" : "S") + " " +
                       line.priceLevel + " " + rightAligned(std::to_string(line.quantity), 4) + " " +
                       rightAligned(money(line.unitPriceCents), 9) + " " +
                       rightAligned(money(records::lineAmountCents(line)), 9);
    if (line.rental) text += " " + dateText(line.due.month, line.due.day, line.due.year);
    return text;
}

} // namespace

// Adds up copies, not records: two open records for the item with counts 2 and 1 give 3.
int copiesRentedOut(const std::vector<records::SalesItemRecord>& salesFile,
                    std::int64_t itemRecordNumber) {
    int copies = 0;
    for (const records::SalesItemRecord& record : salesFile) {
        if (records::isOpenRental(record) && record.itemRecordNumber == itemRecordNumber)
            copies += record.itemCount;
    }
    return copies;
}

void showSaleHeading(SalesRun& run, const SaleInProgress& s) {
    run.frame.screen().clear();
    writeAt(run, kTitleRow, 1, "R E N T   O R   S E L L");
    writeAt(run, kTitleRow, kInvoiceColumn, "Invoice # " + std::to_string(s.sale.invoiceNumber));
    writeAt(run, kHeadingRow, 1,
            "LN ITEM NUMBER     DESCRIPTION          R/S P  QTY     PRICE    AMOUNT DUE");
}

void showCustomer(SalesRun& run, const SaleInProgress& s) {
    clearRows(run, kCustomerRow, kCustomerDetailRow);
    // Customer 0 is the walk-in customer; no customer details are looked up or shown for it.
    if (s.sale.customerNumber == 0) {
        writeAt(run, kCustomerRow, 1, "Customer # 0  WALK-IN CUSTOMER");
        return;
    }
    const records::CustomerRecord& c = s.customer;
    int out = 0, overdue = 0;
    // Counts open rental records, not copies, for this customer. One is overdue when its due date
    // is before today.
    for (const records::SalesItemRecord& record : s.salesFile) {
        if (!records::isOpenRental(record) || record.customerNumber != s.sale.customerNumber) continue;
        ++out;
        if (dateOrder(dueDateOf(record)) < dateOrder(run.today)) ++overdue;
    }
    writeAt(run, kCustomerRow, 1,
            "Customer # " + std::to_string(s.sale.customerNumber) + "  " + trimmed(c.name));
    char balance[32];
    // The balance is formatted with two decimals into a fixed 32-byte buffer.
    std::snprintf(balance, sizeof balance, "%.2f", static_cast<double>(c.balance));
    writeAt(run, kCustomerDetailRow, 1,
            "Tel " + trimmed(c.telephone) + "   Balance " + balance + "   Rentals out " +
                std::to_string(out) + " (" + std::to_string(overdue) + " overdue)" +
                (records::isTaxable(c) ? "" : "   TAX EXEMPT"));
}

void showLines(SalesRun& run, const SaleInProgress& s) {
    clearRows(run, kFirstLineRow, kTotalsRow);
    const std::size_t count = s.sale.lines.size();
    const std::size_t first = count > kShownLines ? count - kShownLines : 0;
    for (std::size_t i = first; i < count; ++i)
        writeAt(run, kFirstLineRow + static_cast<int>(i - first), 1, lineText(s, i));
    writeAt(run, kTotalsRow, 1,
            "Subtotal " + money(records::subtotalCents(s.sale)) + "   Tax " +
                money(records::taxCents(s.sale)) + "   Total " +
                money(records::totalCents(s.sale)));
}

void showItem(SalesRun& run, const SaleInProgress& s, const FoundItem& found) {
    clearRows(run, kItemDetailRow, kItemDetailRow);
    writeAt(run, kItemDetailRow, 1,
            trimmed(found.item.itemNumber) + "  " + trimmed(found.item.description) + "   Stock " +
                std::to_string(found.item.quantityInStock) + "   Out " +
                std::to_string(copiesRentedOut(s.salesFile, found.recordNumber)));
}

} // namespace vantro::sales_screen
