/*
 * Builds the lines of a sale. askLines loops on the Item prompt: "-n" removes line n, and a new
 * line is refused when the sale is full or the sales file would have no room. Otherwise the item
 * is found and the fields of a new line are asked. LineEntry asks rent or sell, price level,
 * quantity, unit price and, for rentals only, the due date, and Escape steps back one field. Lines
 * and their items are kept in the parallel vectors s.sale.lines and s.items, which are always
 * pushed and erased together. An empty entry moves to tender once there are lines; Escape goes
 * back to the customer step.
 */
#include "common/number_text.h"
#include "sales_screen/sale_screen.h"

#include <limits>

namespace vantro::sales_screen {
namespace {

constexpr int kItemTextLength = 25;
constexpr int kQuantityLength = 5;
constexpr int kUsualMostCopies = 99;
constexpr std::int64_t kLargestCount = std::numeric_limits<std::int16_t>::max();

enum LineField { kRentOrSell, kPriceLevel, kQuantity, kUnitPrice, kDueDate, kLineDone };

// R when the item's most recent sales record is a rental (or it was never rung up).
char rentOrSellLead(const SaleInProgress& s, std::int64_t item) {
    // Walks the sales file from its last record back, so the newest unpurged record of the item
    // decides; an expiry month other than 0 marks a rental.
    for (auto record = s.salesFile.rbegin(); record != s.salesFile.rend(); ++record) {
        if (records::isPurged(*record) || record->itemRecordNumber != item) continue;
        return record->expiryMonth != 0 ? 'R' : 'S';
    }
    return 'R';
}

// Copies of the item still in stock once the sale's earlier lines are taken off.
std::int64_t stockLeft(const SaleInProgress& s, const FoundItem& found) {
    std::int64_t stock = found.item.quantityInStock;
    for (const records::SaleLine& line : s.sale.lines) {
        // Rentals are not taken off: with 5 in stock and an earlier sale line of 2, this gives 3.
        if (!line.rental && line.itemRecordNumber == found.recordNumber) stock -= line.quantity;
    }
    return stock;
}

// The sale stays within what the files hold with the line added.
bool fitsTheFiles(const SaleInProgress& s, const records::SaleLine& line) {
    // Tests a copy, so the sale itself is untouched when the line is refused.
    records::Sale with = s.sale;
    with.lines.push_back(line);
    return records::lineAmountCents(line) <= records::kLargestAmountCents &&
           records::totalCents(with) <= records::kLargestAmountCents;
}

// Returns false so a field can return it directly, meaning ask again.
bool refuse(SalesRun& run, std::string_view message) {
    showMessage(run, message);
    briefPause(run);
    return false;
}

// Asks one field of the line; false to ask it again. Escape is handled by the caller.
struct LineEntry {
    SalesRun& run;
    SaleInProgress& s;
    const FoundItem& found;
    records::SaleLine line;
    bool escaped = false;

    bool askRentOrSell() {
        const auto typed = ask(run, {"Rent or Sell (R/S)?", 1, 'A', 'z',
                                     std::string(1, rentOrSellLead(s, found.recordNumber))});
        // Assigns and returns true; the caller sees escaped and steps back a field.
        if (!typed) return escaped = true;
        if (*typed != "R" && *typed != "S") return false;
        // A walk-in sale has customer number 0, so it cannot rent.
        if (*typed == "R" && s.sale.customerNumber == 0)
            return refuse(run, "A RENTAL NEEDS A CUSTOMER");
        line.rental = *typed == "R";
        return true;
    }

    bool askPriceLevel() {
        const auto typed = ask(run, {"Price level (A/B)?", 1, 'A', 'z', "A"});
        if (!typed) return escaped = true;
        if (*typed != "A" && *typed != "B") return false;
        line.priceLevel = (*typed)[0];
        return true;
    }

    bool askQuantity() {
        const auto typed = ask(run, {"Quantity", kQuantityLength, '0', '9', "1"});
        if (!typed) return escaped = true;
        const double quantity = common::readNumber(*typed);
        if (quantity < 1) return refuse(run, "QUANTITY MUST BE 1 OR MORE !!!");
        if (quantity > static_cast<double>(kLargestCount))
            return refuse(run, "QUANTITY TOO LARGE !!!");
        // More than 99 copies, or selling more than is left, only asks Sure: with 4 left, typing 6
        // asks, and a No asks the quantity again.
        const bool unusual = quantity > kUsualMostCopies ||
                             (!line.rental && quantity > static_cast<double>(stockLeft(s, found)));
        if (unusual) {
            const auto sure = askYesNo(run, "Sure (Y/N)?", false);
            if (!sure || !*sure) return false;
        }
        line.quantity = static_cast<std::int16_t>(quantity);
        return true;
    }

    bool askUnitPrice() {
        const float price = line.priceLevel == 'B' ? found.item.priceB : found.item.priceA;
        const std::int64_t lead =
            std::clamp<std::int64_t>(centsOf(price), 0, records::kLargestAmountCents);
        const auto cents = askAmount(run, "Unit price", lead);
        if (!cents) return escaped = true;
        line.unitPriceCents = *cents;
        // The line keeps the typed price even when refused, and it is asked again.
        if (!fitsTheFiles(s, line)) return refuse(run, "AMOUNT TOO LARGE FOR THE FILES !!!");
        return true;
    }

    bool askDueDate() {
        const auto due = askDate(run, "Due date", dayAfter(run.today));
        if (!due) return escaped = true;
        line.due = *due;
        return true;
    }
};

// The fields of a new line, Escape one field back; nothing on Escape at the first.
std::optional<records::SaleLine> askLine(SalesRun& run, SaleInProgress& s, const FoundItem& found) {
    LineEntry entry{run, s, found, {}};
    // Item number, tax rate and category come from the item before any question is asked.
    entry.line.itemRecordNumber = static_cast<std::int16_t>(found.recordNumber);
    entry.line.taxRate = found.item.taxRate;
    entry.line.category = records::category(found.item);
    int field = kRentOrSell;
    while (field != kLineDone) {
        entry.escaped = false;
        bool taken = false;
        switch (field) {
        case kRentOrSell: taken = entry.askRentOrSell(); break;
        case kPriceLevel: taken = entry.askPriceLevel(); break;
        case kQuantity: taken = entry.askQuantity(); break;
        case kUnitPrice: taken = entry.askUnitPrice(); break;
        default: taken = entry.askDueDate(); break;
        }
        if (entry.escaped) {
            if (field == kRentOrSell) return std::nullopt;
            --field;
            continue;
        }
        if (!taken) continue;
        ++field;
        // A sale skips the due date, so the line is done after the unit price.
        if (field == kDueDate && !entry.line.rental) field = kLineDone;
    }
    return entry.line;
}

// "-3" removes line 3; false when the text is no such line.
bool removeLine(SaleInProgress& s, const std::string& text) {
    // "-3" reads 3 and erases index 2 from both vectors, so the later lines move up one number.
    const double number = common::readNumber(text.substr(1));
    if (number < 1 || number > static_cast<double>(s.sale.lines.size())) return false;
    const auto at = static_cast<std::ptrdiff_t>(number) - 1;
    s.sale.lines.erase(s.sale.lines.begin() + at);
    s.items.erase(s.items.begin() + at);
    return true;
}

bool salesFileHasRoom(SalesRun& run, const SaleInProgress& s) {
    // Counts one record per line: a count of 32760 with 7 lines makes 32767, so no eighth line is
    // allowed.
    const std::int64_t count = std::max<std::int64_t>(run.frame.control().salesRecordCount, 0);
    return count + static_cast<std::int64_t>(s.sale.lines.size()) < kLargestCount;
}

} // namespace

SaleStep askLines(SalesRun& run, SaleInProgress& s) {
    for (;;) {
        showLines(run, s);
        clearRows(run, kItemDetailRow, kItemDetailRow);
        const auto typed = ask(run, {"Item", kItemTextLength, ' ', '~', ""});
        if (!typed) return SaleStep::customer;
        const std::string text = trimmed(*typed);
        // Blank text with no lines yet goes back to the customer step rather than to tender.
        if (text.empty()) return s.sale.lines.empty() ? SaleStep::customer : SaleStep::tender;
        if (text[0] == '-') {
            if (!removeLine(s, text)) refuse(run, "NO LINE " + text.substr(1) + " !!!");
            continue;
        }
        // The line limit is checked before the item is looked up, so a full sale asks nothing
        // more.
        if (s.sale.lines.size() >= static_cast<std::size_t>(records::kMostSaleLines)) {
            refuse(run, "99 LINES: NO MORE ON ONE SALE !!!");
            continue;
        }
        if (!salesFileHasRoom(run, s)) {
            refuse(run, "SALES FILE FULL !!!");
            continue;
        }
        const auto found = findItem(run, text);
        if (!found) {
            refuse(run, text + " not found!!!");
            continue;
        }
        showItem(run, s, *found);
        // A line dropped by Escape at its first field adds nothing to either vector.
        if (const auto line = askLine(run, s, *found)) {
            s.sale.lines.push_back(*line);
            s.items.push_back(found->item);
        }
    }
}

} // namespace vantro::sales_screen
