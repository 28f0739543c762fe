/*
 * Runs F3. It collects every open rental from the sales file, orders them by due date and shows
 * how many there are. It then asks whether to list them on the screen or the printer. The screen
 * shows pages of six rows; the printer prints all of them under a letterhead. Both ways end in
 * backToMenu.
 */
#include "common/print_line.h"
#include "common/printer_output.h"
#include "sales_screen/sale_screen.h"
#include "sales_screen/sales_functions.h"

#include <algorithm>

namespace vantro::sales_screen {
namespace {

// Six rental rows start at row 4, with the heading on row 3.
constexpr int kPageRows = 6;
constexpr int kFirstRow = 4;
constexpr const char* kHeading = "ITEM NUMBER     DESCRIPTION           CUSTOMER  QTY   DUE";

struct RentalOut {
    // The record's 1-based position in the sales file.
    std::int64_t recordNumber;
    records::SalesItemRecord record;
};

// Every rental out, oldest due first (in record order on the same day).
std::vector<RentalOut> rentalsOut(SalesRun& run) {
    const auto salesFile = readSalesFile(run);
    std::vector<RentalOut> out;
    for (std::size_t i = 0; i < salesFile.size(); ++i) {
        // Adding 1 to the index makes record numbers start at 1.
        if (records::isOpenRental(salesFile[i])) out.push_back({static_cast<std::int64_t>(i) + 1, salesFile[i]});
    }
    // A stable sort keeps file order for rentals due on the same day. dateOrder maps years 80 to
    // 99 before 00 to 79.
    std::stable_sort(out.begin(), out.end(), [](const RentalOut& a, const RentalOut& b) {
        return dateOrder(dueDateOf(a.record)) < dateOrder(dueDateOf(b.record));
    });
    return out;
}

std::string rentalLine(SalesRun& run, const records::SalesItemRecord& r) {
    records::InventoryRecord item;
    // Inventory is read only for a record number in range. Otherwise the default InventoryRecord's
    // number and description are printed.
    if (r.itemRecordNumber >= 1 && r.itemRecordNumber <= run.inventoryCount)
        item = records::readInventoryRecord(run.frame, kInventorySlot, r.itemRecordNumber);
    const records::SaleDate due = dueDateOf(r);
    std::string text = padded(item.itemNumber, 15) + " " + padded(item.description, 20) + " " +
                       rightAligned(std::to_string(r.customerNumber), 9) + " " +
                       rightAligned(std::to_string(r.itemCount), 4) + " " +
                       dateText(due.month, due.day, due.year);
    // A rental is overdue only when its due date is strictly before today. A rental due today is
    // not marked.
    if (dateOrder(due) < dateOrder(run.today)) text += " OVERDUE";
    return text;
}

[[noreturn]] void showPages(SalesRun& run, const std::vector<RentalOut>& out) {
    // With 14 rentals the pages are 0 to 5, 6 to 11 and 12 to 13, and the third page is the last.
    for (std::size_t first = 0; first < out.size(); first += kPageRows) {
        clearRows(run, kFirstRow - 1, kQuestionRow);
        writeAt(run, kFirstRow - 1, 1, kHeading);
        const std::size_t end = std::min(out.size(), first + kPageRows);
        for (std::size_t i = first; i < end; ++i)
            writeAt(run, kFirstRow + static_cast<int>(i - first), 1, rentalLine(run, out[i].record));
        const bool last = end == out.size();
        // Any answer moves to the next page. Escape breaks out to the menu. On the last page an
        // answer also ends the loop.
        const auto more = ask(run, {last ? "End of list: press Enter" : "Enter: next page, Esc: menu",
                                    1, ' ', '~', ""});
        if (!more) break;
    }
    backToMenu(run);
}

// Prints every rental with no paging. rentalLine reads the item record for each line.
[[noreturn]] void printList(SalesRun& run, const std::vector<RentalOut>& out) {
    common::printLetterhead(run.frame);
    common::PrintLine(run.frame.printer())
        .text("RENTALS OUT " + dateText(run.today.month, run.today.day, run.today.year))
        .end();
    common::PrintLine(run.frame.printer()).end();
    common::PrintLine(run.frame.printer()).text(kHeading).end();
    for (const RentalOut& r : out)
        common::PrintLine(run.frame.printer()).text(rentalLine(run, r.record)).end();
    (void)common::sendFormFeed(run.frame);
    backToMenu(run);
}

} // namespace

void listRentalsOut(SalesRun& run) {
    run.frame.screen().clear();
    writeAt(run, kTitleRow, 1, "R E N T A L S   O U T");
    const std::vector<RentalOut> out = rentalsOut(run);
    writeAt(run, kTitleRow, 40, std::to_string(out.size()) + " out");
    // With no rentals the function ends here, because backToMenu does not return.
    if (out.empty()) {
        showMessage(run, "NO RENTALS OUT !!!");
        briefPause(run);
        backToMenu(run);
    }
    for (;;) {
        // Enter alone chooses the screen, because the lead is S. Only an exact S or P leaves the
        // loop; any other answer asks again.
        const auto where = ask(run, {"Screen or Printer (S/P)?", 1, 'A', 'z', "S"});
        if (!where) backToMenu(run);
        if (*where == "S") showPages(run, out);
        if (*where == "P") printList(run, out);
    }
}

} // namespace vantro::sales_screen
