/*
 * Prints the statements. The journal is read once into AccountEntries, batch by batch. Then the
 * chosen range of customer records is walked, and records not in use are skipped, as are, when
 * only owing accounts are wanted, balances under $1. Each remaining customer gets a statement laid
 * out and printed page by page, and the count and the balance total in the run are kept up.
 */
#include "billing/billing_steps.h"
#include "billing/statement_text.h"

#include "common/print_line.h"
#include "common/printer_output.h"
#include "common/screen_text.h"
#include "records/customer_record.h"
#include "records/record_run.h"

#include <algorithm>
#include <span>

namespace vantro::billing {
namespace {

constexpr int kProgressRow = 10;

// The journal, read once, sorted by customer.
AccountEntries readAccountEntries(BillingRun& run) {
    AccountEntries entries(run.firstCustomer, run.lastCustomer);
    // The control record is read again so the journal count is the current one. A negative count
    // is treated as none.
    run.frame.readControlRecord();
    run.journalCount = std::max<int>(run.frame.control().journalCount, 0);
    // An empty journal is not opened: the run creates no file.
    if (run.journalCount > 0) {
        run.frame.openRandom(kJournalSlot, "JOURNAL.DAT",
                             static_cast<int>(records::kJournalRecordLength));
        std::vector<records::JournalRecord> journal;
        // Holds at most one batch, since the vector is emptied after each handoff.
        journal.reserve(static_cast<std::size_t>(
            std::min<std::int64_t>(run.journalCount, records::kRecordsPerRead)));
        records::readRecordRun(
            run.frame, kJournalSlot, records::kJournalRecordLength, 1, run.journalCount,
            [&](std::int64_t, std::span<const std::uint8_t> bytes) {
                journal.push_back(records::decodeJournalRecord(bytes));
                // Hands over each full batch of kRecordsPerRead records, so memory stays at about
                // one batch whatever the journal's size.
                if (journal.size() < static_cast<std::size_t>(records::kRecordsPerRead)) return;
                entries.add(journal);
                journal.clear();
            });
        // Hands over the last, partial batch.
        entries.add(journal);
        run.frame.close(kJournalSlot);
    }
    // Must come after the last add and before any call to `of`.
    entries.finish();
    return entries;
}

void printText(common::Frame& frame, const std::string& text) {
    common::PrintLine(frame.printer()).text(text).end();
}

// One customer a page: each page starts with the letterhead and the page head, the
// last one ends with the balance and its ages.
void printStatement(BillingRun& run, const records::CustomerRecord& customer,
                    const std::string& date, const Statement& statement) {
    const std::size_t lineCount = statement.lines.size();
    // This rounds up and never goes below one page. For example, 85 lines at 40 a page make 3
    // pages, and 0 lines still make 1 page, so the closing lines are printed.
    const std::size_t pages =
        std::max<std::size_t>(1, (lineCount + kLinesPerPage - 1) / kLinesPerPage);
    for (std::size_t page = 1; page <= pages; ++page) {
        common::printLetterhead(run.frame);
        for (const std::string& line : pageHeadLines(customer, date, static_cast<int>(page)))
            printText(run.frame, line);
        const std::size_t from = (page - 1) * kLinesPerPage;
        for (std::size_t i = from; i < std::min(lineCount, from + kLinesPerPage); ++i)
            printText(run.frame, statementLineText(statement.lines[i]));
        if (page == pages)
            for (const std::string& line : closingLines(statement))
                printText(run.frame, line);
        common::sendFormFeed(run.frame);
    }
}

void showProgress(BillingRun& run, int customerNumber) {
    common::writeAt(run.frame, kProgressRow, 1,
                    "Printing the statement of customer # " + std::to_string(customerNumber) +
                        "    ");
}

} // namespace

void printStatements(BillingRun& run) {
    const AccountEntries entries = readAccountEntries(run);
    const StatementCalendar calendar(run.statementDate);
    const std::string date = dateText(run.statementDate);
    records::readRecordRun(
        run.frame, kCustomerSlot, records::kCustomerRecordLength, run.firstCustomer,
        run.lastCustomer, [&](std::int64_t n, std::span<const std::uint8_t> bytes) {
            const records::CustomerRecord customer = records::decodeCustomerRecord(bytes);
            // The check is given the record number as well as the record.
            if (!records::isInUse(customer, n)) return;
            // The float balance is compared in dollars, so 0.99 is skipped.
            if (run.owingOnly && customer.balance < 1) return;
            const int number = customer.customerNumber;
            showProgress(run, number);
            // Entries are looked up by the customer number stored in the record, not by the record
            // number n.
            printStatement(run, customer, date,
                           layOutStatement(customer.balance, entries.of(number), calendar));
            ++run.statementsPrinted;
            run.totalBalance += customer.balance;
        });
}

} // namespace vantro::billing
