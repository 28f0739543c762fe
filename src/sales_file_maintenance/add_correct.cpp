/*
 * Runs the add and correct functions of the sales file maintenance, both as endless loops. Each
 * round loads run.sale, spreads it into the entry fields with unpackSale, lets the operator enter
 * the line and writes it back. Adding appends a record per line and moves the field positions down
 * a row, so each line goes below the last. Correcting asks for a record number and rewrites that
 * record, and leaves through backToMenu when no number is given.
 */
#include "sales_file_maintenance/sales_entry.h"
#include "sales_file_maintenance/sales_functions.h"
#include "sales_file_maintenance/sales_line.h"

#include "common/number_text.h"
#include "common/screen_text.h"
#include "common/standard_questions.h"

namespace vantro::sales_file_maintenance {
namespace {

// A new sale: sold today, expiring the day after (the day number only, without a
// carry into the next month), status "B" until the operator gives one.
records::SalesItemRecord newSale(const common::DateParts& today) {
    records::SalesItemRecord s;
    s.soldMonth = static_cast<std::int16_t>(today.month);
    s.soldDay = static_cast<std::int16_t>(today.day);
    s.soldYear = static_cast<std::int16_t>(today.year);
    s.expiryMonth = s.soldMonth;
    // There is no carry into the next month: a sale on the 31st gets expiry day 32 of the same
    // month.
    s.expiryDay = static_cast<std::int16_t>(today.day + 1);
    s.expiryYear = s.soldYear;
    s.status = 'B';
    return s;
}

} // namespace

void addSales(SalesRun& run) {
    run.salesMode = kAdd;
    run.linesAdded = 0;
    common::writeAt(run.frame, 1, 31, "A D D ->");
    run.frame.screen().locate(4, 1);
    common::clearToEndOfRow16(run.frame);
    run.item.itemNumber.assign(15, ' ');
    run.sale = newSale(run.today);
    // The new sale's fields fill the entry before the first line starts from them.
    unpackSale(run);
    for (;;) {
        // Each new line starts as a copy of the record just added.
        startSalesLine(run);
        enterSalesLine(run);
        const std::int64_t n = appendSale(run);
        // A 0 from appendSale means no record was written, so the row is not advanced, nothing is
        // counted and the line is entered again.
        if (n == 0) continue;
        common::writeMessage(run.frame, 16, 1,
                             "Writing sales record #" + common::plainNumber(static_cast<double>(n)));
        run.frame.screen().endLine();
        ++run.linesAdded;
        // Moving every field code one row down puts the next line's entry below the one just
        // written.
        for (int& code : run.salesFieldCodes)
            code += kOneRowDown;
    }
}

void correctSales(SalesRun& run) {
    run.salesMode = kCorrect;
    for (;;) {
        common::writeAt(run.frame, 1, 31, "CORRECT");
        run.frame.screen().locate(3, 64);
        common::clearToEndOfRow16(run.frame);
        const std::optional<std::int64_t> n =
            common::askRecordNumber(run.frame, run.entry, run.salesRecordCount);
        // backToMenu leaves here, and *n below is read only when a number was given.
        if (!n) backToMenu(run);
        run.sale = records::readSalesItemRecord(run.frame, kSalesSlot, *n);
        unpackSale(run);
        // The stored record is shown before entry, so the operator corrects over its old values.
        showSalesLine(run);
        startSalesLine(run);
        enterSalesLine(run);
        common::showMessage(run.frame, "Corrected...");
        writeSale(run, *n);
    }
}

} // namespace vantro::sales_file_maintenance
