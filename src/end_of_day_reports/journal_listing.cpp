/*
 * Lists the journal file record by record. An entry whose day of year falls within the run's range
 * is printed and shown, then added into run.totals, which the income statement later reads.
 * Printed output breaks to a new page after 53 listed entries, and the title, range and page line
 * and column heading repeat there. printRangeAndPage is shared with the income statement, which
 * turns the column heading off.
 */
#include "end_of_day_reports/journal_listing.h"

#include "common/printer_output.h"
#include "records/journal_record.h"

namespace vantro::end_of_day_reports {
namespace {

constexpr int kEntriesPerPage = 53;
const std::string kRule(80, '-');

// Each listed entry adds one to the count, and its balance comes from records::entryTotal.
void addEntry(JournalTotals& totals, const records::JournalRecord& entry) {
    totals.cash += entry.cash;
    totals.masterCharge += entry.masterCharge;
    totals.visa += entry.visa;
    totals.charge += entry.charge;
    totals.cheque += entry.cheque;
    totals.sales += entry.sales;
    totals.tax += entry.tax;
    totals.entryTotal += records::entryTotal(entry);
    ++totals.count;
}

void pageBreak(ReportRun& run) {
    // Entries are counted even when not printing, but a page break happens only when printing.
    ++run.linesOnPage;
    if (run.linesOnPage < kEntriesPerPage || !run.printing()) return;
    // If the form feed is not sent, the page number and line count stay as they are. The count is
    // still at or past 53, so the next entry tries the break again.
    if (!sendFormFeed(run.frame)) return;
    ++run.pageNumber;
    run.linesOnPage = 0;
    printJournalHeading(run);
}

} // namespace

void printRangeAndPage(ReportRun& run) {
    printerThenScreen(run, [&](common::PrintLine& line) {
        // The page number comes after "Page", past column 61, followed by an empty line.
        line.text(run.rangeHeading).tab(61).text("Page").number(run.pageNumber).end();
        line.end();
    });
    if (run.noColumnHeading) return;
    printerThenScreen(run, [](common::PrintLine& line) {
        line.text("CUST.#    INV # CASH M.CHARGE    VISA     CHEQUE  CHARGE  SALES    TAX   "
                  "BALANCE")
            .end();
    });
    printerThenScreen(run, [](common::PrintLine& line) { line.text(kRule).end(); });
}

void printJournalHeading(ReportRun& run) {
    printerThenScreen(run, [](common::PrintLine& line) {
        line.tab(24).text("D A I L Y  S A L E S   J O U R N A L").end();
    });
    printRangeAndPage(run);
}

void listJournal(ReportRun& run, int journalCount) {
    const common::EditMask entryMask(kJournalLineMask);
    records::JournalRecord entry;
    for (int r = 1; r <= journalCount; ++r) {
        entry = records::readJournalRecord(run.frame, kJournalSlot, r);
        // Purged records are checked before the day range, so a VOID line prints for each one
        // whatever its day. They are never added to the totals or counted for page breaks.
        if (records::isPurged(entry) && run.printing()) {
            printerOnly(run, [&](common::PrintLine& line) {
                line.text("VOID").mask("   ######").number(entry.invoiceNumber).end();
            });
            continue;
        }
        // The range is inclusive at both ends, fromDay through toDay.
        if (entry.dayOfYear < run.fromDay || entry.dayOfYear > run.toDay) continue;
        printerThenScreen(run, [&](common::PrintLine& line) {
            line.mask(entryMask)
                .number(static_cast<int>(entry.customerNumber))
                .number(entry.invoiceNumber)
                .number(entry.cash)
                .number(entry.masterCharge)
                .number(entry.visa)
                .number(entry.cheque)
                .number(entry.charge)
                .number(entry.sales)
                .number(entry.tax)
                .number(records::entryTotal(entry))
                .end();
        });
        addEntry(run.totals, entry);
        pageBreak(run);
    }

    const JournalTotals& t = run.totals;
    printerThenScreen(run, [](common::PrintLine& line) { line.text(kRule).end(); });
    printerThenScreen(run, [&](common::PrintLine& line) {
        // The entry count fills the customer column. The invoice column shows the invoice number
        // of the last record read, which may be purged or out of range.
        line.mask(entryMask)
            .number(t.count)
            .number(entry.invoiceNumber)
            .number(t.cash)
            .number(t.masterCharge)
            .number(t.visa)
            .number(t.cheque)
            .number(t.charge)
            .number(t.sales)
            .number(t.tax)
            .number(t.entryTotal)
            .end();
    });
    // The page number advances whether or not anything was printed.
    ++run.pageNumber;
    if (run.printing()) sendFormFeed(run.frame);
    // The journal was opened by the caller, and this function closes it.
    run.frame.close(kJournalSlot);
}

} // namespace vantro::end_of_day_reports
