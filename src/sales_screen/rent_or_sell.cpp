/*
 * Runs F1. It checks the journal's room and the day-end state, then numbers the invoice one past
 * the highest number in the journal and reads the sales file once for the screen's counts. A loop
 * then moves through the customer, lines, tender and accept steps; each ask function returns the
 * next step. Once the sale is accepted, planSale decides whether it fits the files, recordChange
 * writes it, and a receipt may be printed. Every way out goes through backToMenu, which does not
 * return.
 */
#include "records/category_totals.h"
#include "sales_screen/sale_screen.h"
#include "sales_screen/sales_functions.h"

#include <algorithm>
#include <cmath>

namespace vantro::sales_screen {
namespace {

// 1 + the highest invoice number in the journal.
std::int64_t nextInvoiceNumber(SalesRun& run) {
    // A negative journal count is treated as an empty journal.
    const std::int64_t count = std::max<std::int64_t>(run.frame.control().journalCount, 0);
    double highest = 0;
    if (count > 0) {
        // All journal records from 1 to count are read in one call and then decoded as
        // fixed-length slices.
        const auto bytes = run.frame.readRecords(kJournalSlot, 1, count);
        const std::span<const std::uint8_t> all(bytes);
        for (std::int64_t n = 0; n < count; ++n) {
            const auto entry = records::decodeJournalRecord(all.subspan(
                static_cast<std::size_t>(n) * records::kJournalRecordLength,
                records::kJournalRecordLength));
            // Invoice numbers that are not finite are ignored, so one bad record cannot set the
            // next number.
            if (std::isfinite(entry.invoiceNumber))
                highest = std::max(highest, static_cast<double>(entry.invoiceNumber));
        }
    }
    // Highest 1041 gives 1042. An empty journal gives 1.
    return static_cast<std::int64_t>(std::floor(highest)) + 1;
}

// Records 79 to 82 hold figures of another day: the day-end report was not run.
bool dayEndNotRun(SalesRun& run) {
    const records::CategoryTotalsSet set =
        records::readCategoryTotalsSet(run.frame, kKeyIndexSlot, records::dailySetRecords);
    return std::any_of(set.records.begin(), set.records.end(), [&](const records::CategoryRecord& r) {
        const bool figures =
            std::any_of(r.values.begin(), r.values.end(), [](float v) { return v != 0; });
        // A record counts only if it holds a nonzero figure and is stamped with another day of the
        // year. All-zero records never stop the sale.
        return figures && r.dateWord != run.today.dayOfYear;
    });
}

// Before the sale: the day's figures checked and the files' room.
void checkBeforeSelling(SalesRun& run) {
    // The control record is read again so the journal count is current.
    run.frame.readControlRecord();
    // The journal is full at 32767 entries, the int16 maximum. backToMenu does not return, so the
    // day-end check runs only when there is room.
    if (run.frame.control().journalCount >= std::numeric_limits<std::int16_t>::max()) {
        showMessage(run, "JOURNAL FULL !!!");
        briefPause(run);
        backToMenu(run);
    }
    if (dayEndNotRun(run)) {
        showMessage(run, "DAY-END NOT RUN !!!");
        const auto sell = askYesNo(run, "Sell anyway (Y/N)?", false);
        // The lead is N, so Enter alone, N or Escape all go back to the menu. Only Y goes on to
        // sell.
        if (!sell || !*sell) backToMenu(run);
    }
}

// Records the sale; false when it was refused or did not finish (told on the screen).
bool recordSale(SalesRun& run, const SaleInProgress& s) {
    common::DiskChangeTarget target = changeTarget(run);
    // Only a plan with no refusal is written. Each refusal shows its message, pauses and returns
    // false without writing.
    const records::SalePlan plan = records::planSale(target, run.files, s.sale);
    switch (plan.refusal) {
    case records::SaleRefusal::none:
        return recordChange(run, plan.note);
    case records::SaleRefusal::journalFull:
        showMessage(run, "JOURNAL FULL !!!");
        break;
    case records::SaleRefusal::salesFileFull:
        showMessage(run, "SALES FILE FULL !!!");
        break;
    case records::SaleRefusal::pastFileRange:
        showMessage(run, "UNIT COUNTS TOO LARGE FOR THE FILES !!!");
        break;
    }
    briefPause(run);
    return false;
}

} // namespace

void rentOrSell(SalesRun& run) {
    checkBeforeSelling(run);
    SaleInProgress s;
    s.sale.today = run.today;
    // The invoice number and the cached sales file are both taken once, before any input, and used
    // for the whole sale.
    s.sale.invoiceNumber = nextInvoiceNumber(run);
    s.salesFile = readSalesFile(run);
    showSaleHeading(run, s);
    SaleStep step = SaleStep::customer;
    for (;;) {
        switch (step) {
        case SaleStep::customer:
            step = askCustomer(run, s);
            break;
        case SaleStep::lines:
            step = askLines(run, s);
            break;
        case SaleStep::tender:
            step = askTenders(run, s);
            break;
        case SaleStep::accept: {
            // Enter accepts, because the lead is Y. Escape goes back to the tenders. N clears rows
            // 18 to 23 and returns to the lines.
            const auto accept = askYesNo(run, "Accept (Y/N)?", true);
            if (!accept) {
                step = SaleStep::tender;
                break;
            }
            if (!*accept) {
                clearRows(run, kTenderRow, kTenderRow + 5);
                step = SaleStep::lines;
                break;
            }
            // A sale that was not recorded goes straight to the menu, so no receipt is offered for
            // it.
            if (!recordSale(run, s)) backToMenu(run);
            const auto print = askYesNo(run, "Print receipt (Y/N)?", false);
            // The lead is N, so a receipt prints only on an explicit Y.
            if (print && *print) printReceipt(run, s);
            backToMenu(run);
        }
        }
    }
}

} // namespace vantro::sales_screen
