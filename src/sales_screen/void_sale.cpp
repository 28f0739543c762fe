/*
 * Voids one of today's sales, chosen by its invoice number. todaysEntry finds the journal entry,
 * and dayStillOpen refuses the void once the day-end report has taken the day's totals. The
 * sales-file lines of that entry are then collected, shown with showSale and, after a yes, passed
 * as a void plan to recordChange. A refused or declined invoice asks again; Escape or an empty
 * entry goes back to the menu.
 */
#include "common/number_text.h"
#include "records/category_totals.h"
#include "sales_screen/sale_screen.h"
#include "sales_screen/sales_functions.h"

namespace vantro::sales_screen {
namespace {

constexpr int kInvoiceLength = 9;
constexpr int kSaleRow = 4;

// The journal entry of today's sale with this invoice number; 0 when there is none.
std::int64_t todaysEntry(SalesRun& run, std::int64_t invoice) {
    // A negative journal count counts as 0, so the loop does not run and the result is 0.
    const std::int64_t count = std::max<std::int64_t>(run.frame.control().journalCount, 0);
    // Searched from the newest entry, so the latest of today's entries with that invoice is taken.
    for (std::int64_t n = count; n >= 1; --n) {
        const auto entry = records::readJournalRecord(run.frame, kJournalSlot, n);
        if (!records::isPurged(entry) && entry.dayOfYear == run.today.dayOfYear &&
            static_cast<double>(entry.invoiceNumber) == static_cast<double>(invoice))
            return n;
    }
    return 0;
}

// The day's category totals are still today's: the day-end report has not taken them.
bool dayStillOpen(SalesRun& run) {
    const records::CategoryTotalsSet set =
        records::readCategoryTotalsSet(run.frame, kKeyIndexSlot, records::dailySetRecords);
    // Only the first record of the daily set is compared with today's day of the year.
    return set.records[0].dateWord == run.today.dayOfYear;
}

void showSale(SalesRun& run, const records::JournalRecord& entry,
              const std::vector<std::int64_t>& lines,
              const std::vector<records::SalesItemRecord>& salesFile) {
    clearRows(run, kSaleRow, kTotalsRow);
    writeAt(run, kSaleRow, 1,
            "Customer " + std::to_string(entry.customerNumber) + "   Total " +
                money(centsOf(static_cast<double>(records::entryTotal(entry)))));
    int row = kSaleRow + 2;
    for (std::int64_t n : lines) {
        // Lines beyond kTotalsRow are not shown, but the whole list still goes to planVoid.
        if (row > kTotalsRow) break;
        // lines holds 1-based record numbers, so record n sits at index n-1.
        const records::SalesItemRecord& r = salesFile[static_cast<std::size_t>(n - 1)];
        std::string text = "Item " + std::to_string(r.itemRecordNumber);
        // Shows the item number when itemInUse finds the item, else "Item" and the record number.
        if (const auto item = itemInUse(run, r.itemRecordNumber)) text = trimmed(item->itemNumber);
        writeAt(run, row++, 1,
                padded(text, 16) + rightAligned(std::to_string(r.itemCount), 4) + " x " +
                    money(centsOf(static_cast<double>(r.price))));
    }
}

} // namespace

void voidSale(SalesRun& run) {
    run.frame.screen().clear();
    writeAt(run, kTitleRow, 1, "V O I D   A   S A L E");
    for (;;) {
        const auto typed = ask(run, {"Invoice #", kInvoiceLength, '0', '9', ""});
        if (!typed || typed->empty()) backToMenu(run);
        const auto invoice = static_cast<std::int64_t>(common::readNumber(*typed));
        const std::int64_t entryNumber = todaysEntry(run, invoice);
        if (entryNumber == 0) {
            showMessage(run, "NO SALE " + std::to_string(invoice) + " TODAY !!!");
            briefPause(run);
            continue;
        }
        // Checked after the search, so an unknown invoice is reported before a closed day.
        if (!dayStillOpen(run)) {
            showMessage(run, "DAY-END REPORT RUN: NO VOID !!!");
            briefPause(run);
            continue;
        }
        const auto entry = records::readJournalRecord(run.frame, kJournalSlot, entryNumber);
        const auto salesFile = readSalesFile(run);
        std::vector<std::int64_t> lines;
        for (std::size_t i = 0; i < salesFile.size(); ++i) {
            const records::SalesItemRecord& r = salesFile[i];
            // Skips purged lines and lines with status 'C'; index 0 becomes record number 1.
            if (!records::isPurged(r) && r.status != 'C' && records::saleEntryOf(r) == entryNumber)
                lines.push_back(static_cast<std::int64_t>(i) + 1);
        }
        showSale(run, entry, lines, salesFile);
        const auto confirmed = askYesNo(run, "Void (Y/N)?", false);
        // A no or an Escape asks for another invoice.
        if (!confirmed || !*confirmed) continue;
        common::DiskChangeTarget target = changeTarget(run);
        if (recordChange(run, records::planVoid(target, run.files, entryNumber, lines))) {
            showMessage(run, "INVOICE " + std::to_string(invoice) + " VOID");
            briefPause(run);
        }
        // After a confirmed void the menu follows, whether recordChange succeeded or not.
        backToMenu(run);
    }
}

} // namespace vantro::sales_screen
