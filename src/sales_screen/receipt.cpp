/*
 * Prints the sale's receipt: the letterhead, the invoice number and date, the customer, one line
 * per sale line with a due-date line under each rental, then subtotal, tax and total, each tender
 * that is not zero, and any change. It ends with a form feed. Every printed line is built on the
 * frame's printer and closed with end().
 */
#include "common/print_line.h"
#include "common/printer_output.h"
#include "sales_screen/sale_screen.h"

#include <array>

namespace vantro::sales_screen {
namespace {

// The label is tabbed to 12 columns before this column and padded to 12 characters, so each
// amount's 10 right-aligned characters start at the same column.
constexpr int kAmountColumn = 60;
constexpr std::size_t kAmountWidth = 10;

void printLine(SalesRun& run, const std::string& text) {
    common::PrintLine(run.frame.printer()).text(text).end();
}

// A label and an amount at the amount column.
void printAmount(SalesRun& run, std::string_view label, std::int64_t cents) {
    common::PrintLine(run.frame.printer())
        .tab(kAmountColumn - 12)
        .text(padded(label, 12))
        .text(rightAligned(money(cents), kAmountWidth))
        .end();
}

} // namespace

void printReceipt(SalesRun& run, const SaleInProgress& s) {
    const records::Sale& sale = s.sale;
    common::printLetterhead(run.frame);
    printLine(run, "INVOICE # " + std::to_string(sale.invoiceNumber) + "    DATE " +
                       dateText(sale.today.month, sale.today.day, sale.today.year));
    printLine(run, sale.customerNumber == 0
                       ? std::string("CUSTOMER  WALK-IN")
                       : "CUSTOMER  " + std::to_string(sale.customerNumber) + "  " +
                             trimmed(s.customer.name));
    printLine(run, "");
    printLine(run, "ITEM NUMBER     DESCRIPTION               QTY      PRICE     AMOUNT");
    // Sale lines and s.items are read at the same index, so items must have at least as many
    // entries as lines.
    for (std::size_t i = 0; i < sale.lines.size(); ++i) {
        const records::SaleLine& line = sale.lines[i];
        printLine(run, padded(s.items[i].itemNumber, 15) + " " + padded(s.items[i].description, 25) +
                           rightAligned(std::to_string(line.quantity), 4) + " " +
                           rightAligned(money(line.unitPriceCents), 10) + " " +
                           rightAligned(money(records::lineAmountCents(line)), kAmountWidth));
        // Only a rental gets a second line, indented under the description, that shows its due
        // date.
        if (line.rental)
            printLine(run, "                RENTAL DUE " +
                               dateText(line.due.month, line.due.day, line.due.year));
    }
    printLine(run, "");
    printAmount(run, "SUBTOTAL", records::subtotalCents(sale));
    printAmount(run, "TAX", records::taxCents(sale));
    printAmount(run, "TOTAL", records::totalCents(sale));
    printLine(run, "");
    // The tenders print in this fixed order, and any tender of zero cents is skipped below.
    const std::array<std::pair<const char*, std::int64_t>, 5> tenders{{
        {"CASH", sale.tenders.cash},
        {"M.CHARGE", sale.tenders.masterCharge},
        {"VISA", sale.tenders.visa},
        {"CHEQUE", sale.tenders.cheque},
        {"ON ACCOUNT", sale.tenders.charge},
    }};
    for (const auto& [label, cents] : tenders) {
        if (cents != 0) printAmount(run, label, cents);
    }
    // Change is the negated amount due and prints only when positive: an amount due of -750 cents
    // prints CHANGE 7.50, and an amount due of 0 prints nothing.
    const std::int64_t change = -records::amountDueCents(sale);
    if (change > 0) printAmount(run, "CHANGE", change);
    (void)common::sendFormFeed(run.frame);
}

} // namespace vantro::sales_screen
