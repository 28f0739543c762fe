/*
 * Asks for the customer of a sale until one is settled, then passes the sale on to the line step.
 * Text starting with a digit is a customer number, and 0 means a walk-in sale with no customer,
 * charged tax. Other text is searched as a name in the key index. Each customer found is shown and
 * confirmed. On No, the previous customer is put back, and for a name the search goes on past the
 * customers already refused. Escape leaves for the menu when no line is rung up yet; otherwise it
 * first asks whether to drop the sale.
 */
#include "common/number_text.h"
#include "records/text_search.h"
#include "sales_screen/sale_screen.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace vantro::sales_screen {
namespace {

constexpr int kCustomerTextLength = 30;

// The customer the text names: a number, or a name found through the index, leaving out
// the customers already turned down for this text.
std::optional<records::CustomerRecord> lookUp(SalesRun& run, const std::string& text,
                                              const std::set<std::int64_t>& turnedDown) {
    // Only the first character decides between a number and a name.
    if (text[0] >= '0' && text[0] <= '9') {
        const double number = common::readNumber(text);
        // Numbers outside 1 to the customer count are refused before any read.
        if (number < 1 || number > static_cast<double>(run.customerCount)) return std::nullopt;
        return records::findCustomerByNumber(run.frame, kCustomerSlot,
                                             static_cast<std::int64_t>(number));
    }
    // The search offers each candidate's record number and bytes; refused candidates and records
    // not in use are skipped.
    const auto acceptable = [&](std::int64_t n, std::span<const std::uint8_t> record) {
        return !turnedDown.contains(n) && records::isInUse(records::decodeCustomerRecord(record), n);
    };
    const auto match = records::searchKeyText(run.frame, kKeyIndexSlot, kCustomerSlot,
                                              records::customerNameSection, text, acceptable);
    if (!match) return std::nullopt;
    return records::decodeCustomerRecord(match->record);
}

bool walkIn(const std::string& text) {
    // A number that reads as 0, such as "0" or "00", marks a walk-in.
    return text[0] >= '0' && text[0] <= '9' && common::readNumber(text) == 0;
}

} // namespace

SaleStep askCustomer(SalesRun& run, SaleInProgress& s) {
    for (;;) {
        const auto typed = ask(run, {"Customer #", kCustomerTextLength, ' ', '~',
                                     std::to_string(s.sale.customerNumber)});
        if (!typed) {
            if (s.sale.lines.empty()) backToMenu(run);
            const auto drop = askYesNo(run, "Drop this sale (Y/N)?", false);
            if (drop && *drop) backToMenu(run);
            continue;
        }
        const std::string text = trimmed(*typed);
        // Blank text asks again.
        if (text.empty()) continue;
        if (walkIn(text)) {
            // Lines already rung up as rentals need the customer they were rung up for.
            if (std::any_of(s.sale.lines.begin(), s.sale.lines.end(),
                            [](const records::SaleLine& line) { return line.rental; })) {
                showMessage(run, "A RENTAL NEEDS A CUSTOMER");
                briefPause(run);
                continue;
            }
            s.sale.customerNumber = 0;
            s.sale.taxable = true;
            s.customer = {};
            showCustomer(run, s);
            return SaleStep::lines;
        }
        // N at "This customer" shows the next customer the same name finds.
        std::set<std::int64_t> turnedDown;
        for (;;) {
            const auto customer = lookUp(run, text, turnedDown);
            if (!customer) {
                showMessage(run, text + " not found!!!");
                briefPause(run);
                break;
            }
            // The current customer is saved so that a No restores exactly what was there before.
            const std::int16_t before = s.sale.customerNumber;
            const records::CustomerRecord beforeCustomer = s.customer;
            s.customer = *customer;
            s.sale.customerNumber = customer->customerNumber;
            showCustomer(run, s);
            const auto confirmed = askYesNo(run, "This customer (Y/N)?", true);
            if (confirmed && *confirmed) {
                s.sale.taxable = records::isTaxable(*customer);
                return SaleStep::lines;
            }
            s.sale.customerNumber = before;
            s.customer = beforeCustomer;
            // Escape at the question ends this lookup. So does a typed number, which names only
            // one customer, leaving no next match to offer.
            if (!confirmed || std::isdigit(static_cast<unsigned char>(text[0]))) break;
            turnedDown.insert(customer->customerNumber);
        }
        // Wipes the customer rows before the prompt is asked again.
        clearRows(run, kCustomerRow, kCustomerDetailRow);
    }
}

} // namespace vantro::sales_screen
