/*
 * Walks the operator through the five tenders of a sale in table order, starting from no tenders
 * at all. askTenders asks each amount with what is still due as the default. takeTender checks the
 * amount and stores it through the member pointer of its row. showTenders redraws the nonzero
 * tenders and any change after every step. Escape goes back one tender, or from the cash tender
 * returns to the lines step; as soon as nothing is due, the sale goes on to acceptance.
 */
#include "sales_screen/sale_screen.h"

#include <array>

namespace vantro::sales_screen {
namespace {

struct TenderField {
    const char* label;
    // A member pointer, so one table drives both showing and storing each tender.
    std::int64_t records::Tenders::*amount;
};
constexpr std::array<TenderField, 5> kTenderFields{{
    {"Cash", &records::Tenders::cash},
    {"M.Charge", &records::Tenders::masterCharge},
    {"Visa", &records::Tenders::visa},
    {"Cheque", &records::Tenders::cheque},
    {"Charge", &records::Tenders::charge},
}};
// Index of the "Charge" row in kTenderFields; it has to follow that row if the table is reordered.
constexpr std::size_t kChargeField = 4;
constexpr int kTenderLabelWidth = 10;

void showTenders(SalesRun& run, const records::Sale& sale) {
    clearRows(run, kTenderRow, kTenderRow + static_cast<int>(kTenderFields.size()));
    int row = kTenderRow;
    for (const TenderField& field : kTenderFields) {
        const std::int64_t amount = sale.tenders.*field.amount;
        if (amount == 0) continue;
        std::string label = field.label;
        // Pads the label to 10 characters so the amounts line up in one column.
        label.resize(kTenderLabelWidth, ' ');
        writeAt(run, row++, 1, label + money(amount));
    }
    const std::int64_t due = records::amountDueCents(sale);
    // A negative amount due means the tenders paid more than the sale; for example due -250 shows
    // a change of 250 cents.
    if (due < 0) writeAt(run, row, 1, "CHANGE    " + money(-due));
}

bool refuse(SalesRun& run, std::string_view message) {
    showMessage(run, message);
    briefPause(run);
    return false;
}

// Takes the amount typed for a tender; false (with the reason shown) to ask it again.
bool takeTender(SalesRun& run, records::Sale& sale, std::size_t field, std::int64_t amount) {
    const std::int64_t due = records::amountDueCents(sale);
    // Field 0 is cash: with 1000 due, a Visa amount of 1200 is refused but a cash amount of 1200
    // is taken.
    if (field != 0 && amount > due) return refuse(run, "ONLY CASH MAY EXCEED WHAT IS DUE !!!");
    if (field == kChargeField && amount > 0) {
        if (sale.customerNumber == 0) return refuse(run, "NO CHARGE FOR A WALK-IN CUSTOMER !!!");
        // This field was zeroed before it was asked, so the sum holds only the other tenders. With
        // tax 80, cash 50 then charge is refused; cash 0 or cash 100 lets the charge through.
        const std::int64_t others = sale.tenders.sum();
        if (others > 0 && others <= records::taxCents(sale))
            return refuse(run, "PAY MORE THAN THE TAX, OR ALL ON ACCOUNT");
    }
    sale.tenders.*kTenderFields[field].amount = amount;
    return true;
}

} // namespace

SaleStep askTenders(SalesRun& run, SaleInProgress& s) {
    records::Sale& sale = s.sale;
    sale.tenders = {};
    std::size_t field = 0;
    for (;;) {
        showTenders(run, sale);
        // All five tenders were asked and something is still due: the amount is shown and every
        // tender starts again from cash.
        if (field == kTenderFields.size()) {
            showMessage(run, "AMOUNT DUE " + money(records::amountDueCents(sale)));
            briefPause(run);
            sale.tenders = {};
            field = 0;
            continue;
        }
        // Zeroed so the default amount and takeTender's sum leave out any value typed here before
        // stepping back.
        sale.tenders.*kTenderFields[field].amount = 0;
        const auto amount =
            askAmount(run, kTenderFields[field].label, std::max<std::int64_t>(records::amountDueCents(sale), 0));
        if (!amount) {
            if (field == 0) {
                clearRows(run, kTenderRow, kTenderRow + static_cast<int>(kTenderFields.size()));
                return SaleStep::lines;
            }
            --field;
            continue;
        }
        if (!takeTender(run, sale, field, *amount)) continue;
        ++field;
        // Ends at once, even if later tenders were never asked.
        if (records::amountDueCents(sale) <= 0) {
            showTenders(run, sale);
            return SaleStep::accept;
        }
    }
}

} // namespace vantro::sales_screen
