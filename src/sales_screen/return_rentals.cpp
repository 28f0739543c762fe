/*
 * Runs F2. The operator types an item and findItem looks it up. The item's open rentals are then
 * offered newest first, and the first one confirmed gets status 'T' and is written back to its
 * sales record. The item question repeats until Escape returns to the menu.
 */
#include "sales_screen/sale_screen.h"
#include "sales_screen/sales_functions.h"

namespace vantro::sales_screen {
namespace {

constexpr int kItemTextLength = 25;
constexpr int kRentalRow = 6;

// The item's open rentals as record numbers, newest first.
std::vector<std::int64_t> openRentals(const std::vector<records::SalesItemRecord>& salesFile,
                                      std::int64_t item) {
    std::vector<std::int64_t> found;
    // Walking from the last index down gives the newest records first. The `i-- > 0` form also
    // stops correctly on an empty file.
    for (std::size_t i = salesFile.size(); i-- > 0;) {
        if (records::isOpenRental(salesFile[i]) && salesFile[i].itemRecordNumber == item)
            found.push_back(static_cast<std::int64_t>(i) + 1);
    }
    return found;
}

// "Customer 12  SMITH   due 03/15/26  OVERDUE 3 DAYS"
std::string rentalText(SalesRun& run, const records::SalesItemRecord& rental) {
    std::string text = "Customer " + std::to_string(rental.customerNumber);
    if (const auto customer =
            records::findCustomerByNumber(run.frame, kCustomerSlot, rental.customerNumber))
        text += "  " + trimmed(customer->name);
    const records::SaleDate due = dueDateOf(rental);
    text += "   due " + dateText(due.month, due.day, due.year);
    // late is positive only when today is after the due date. An impossible date gives 0, so no
    // OVERDUE text is added.
    const std::int64_t late = daysBetween(due, run.today);
    if (late > 0) text += "  OVERDUE " + std::to_string(late) + " DAYS";
    return text;
}

// Offers the item's open rentals one after the other until one is returned.
void offerRentals(SalesRun& run, const FoundItem& found) {
    // The sales file is read again for each item, so a return just written is no longer offered.
    const auto salesFile = readSalesFile(run);
    const auto rentals = openRentals(salesFile, found.recordNumber);
    if (rentals.empty()) {
        showMessage(run, "NOT RENTED OUT !!!");
        briefPause(run);
        return;
    }
    for (std::int64_t n : rentals) {
        // n is 1-based, so the index is n-1. The record is copied so its status can be changed and
        // written back.
        records::SalesItemRecord rental = salesFile[static_cast<std::size_t>(n - 1)];
        clearRows(run, kRentalRow, kRentalRow);
        writeAt(run, kRentalRow, 1, rentalText(run, rental));
        // Escape stops offering this item's rentals. N moves on to the next rental. After N on the
        // last one, nothing is marked.
        const auto returned = askYesNo(run, "Returned (Y/N)?", true);
        if (!returned) return;
        if (!*returned) continue;
        rental.status = 'T';
        // The record is written straight back at its own number n, not through recordChange.
        records::writeSalesItemRecord(run.frame, kSalesSlot, n, rental);
        showMessage(run, "RETURNED");
        briefPause(run);
        return;
    }
}

} // namespace

void returnRentals(SalesRun& run) {
    run.frame.screen().clear();
    writeAt(run, kTitleRow, 1, "R E T U R N   R E N T A L S");
    for (;;) {
        const auto typed = ask(run, {"Item", kItemTextLength, ' ', '~', ""});
        if (!typed) backToMenu(run);
        const std::string text = trimmed(*typed);
        // A blank answer asks again without clearing the screen.
        if (text.empty()) continue;
        // Rows 3 to 13 are cleared so the previous item's heading and rental text disappear.
        clearRows(run, kItemDetailRow - 10, kItemDetailRow);
        const auto found = findItem(run, text);
        if (!found) {
            showMessage(run, text + " not found!!!");
            briefPause(run);
            continue;
        }
        writeAt(run, kRentalRow - 2, 1, trimmed(found->item.itemNumber) + "  " +
                                            trimmed(found->item.description));
        offerRentals(run, *found);
    }
}

} // namespace vantro::sales_screen
