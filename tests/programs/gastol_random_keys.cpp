// GASTOL's stores and file checks for the random key scripts.
#include "programs/gastol_random_keys.h"

#include "records/journal_record.h"
#include "records/sale.h"
#include "records/sales_item_record.h"
#include "support/test_store.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vantro::testsupport {
namespace {

std::int64_t cents(double dollars) {
    return std::llround(dollars * 100);
}

} // namespace

std::vector<StoreShape> gastolStoreShapes() {
    return {{"demo on a nearly full disk",
             {"--demo"},
             [](const TestStore& s) { s.addMachineSettings("drive-C-free = 3000"); },
             {"start NEVRIK"}}};
}

// The counts never fall, and every sale a run added is whole: its journal entry's tenders
// and tax add up to its total, and its sales records (each naming the entry) add up to the
// entry's sales; a voided sale has its entry purged and every line cancelled. A run that
// ended on a full disk may leave the note of one sale, which then is not yet counted.
std::vector<std::string> gastolFileFaults(const TestStore& before, const TestStore& after) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& text) { faults.push_back(text); };
    const auto was = before.control();
    const auto now = after.control();
    if (now.journalCount < was.journalCount) fault("the journal count went down");
    if (now.salesRecordCount < was.salesRecordCount) fault("the sales record count went down");

    const std::string journal = after.read("JOURNAL.DAT");
    const std::string sales = after.read(std::string("SUBINV.DAT"));
    std::map<std::int64_t, std::int64_t> lineCents; // by journal entry
    std::map<std::int64_t, bool> lineCancelled;
    for (int n = was.salesRecordCount + 1; n <= now.salesRecordCount; ++n) {
        const auto line = records::decodeSalesItemRecord(
            asBytes(recordBytes(sales, records::kSalesItemRecordLength, n)));
        const std::int64_t entry = records::saleEntryOf(line);
        if (entry <= was.journalCount || entry > now.journalCount)
            fault("sales record " + std::to_string(n) + " names no new journal entry");
        lineCents[entry] += cents(static_cast<double>(line.price)) * line.itemCount;
        lineCancelled[entry] = line.status == 'C';
    }
    for (int n = was.journalCount + 1; n <= now.journalCount; ++n) {
        const auto entry = records::decodeJournalRecord(
            asBytes(recordBytes(journal, records::kJournalRecordLength, n)));
        const std::string name = "journal entry " + std::to_string(n);
        if (!lineCents.contains(n)) fault(name + " has no sales records");
        if (lineCents[n] != cents(static_cast<double>(entry.sales)))
            fault(name + ": its sales records do not add up to its sales");
        if (cents(static_cast<double>(records::entryTotal(entry))) !=
            cents(static_cast<double>(entry.sales) + static_cast<double>(entry.tax)))
            fault(name + ": its tenders and tax are not its total");
        if (records::isPurged(entry) != lineCancelled[n])
            fault(name + ": a void that did not take back every line");
    }
    return faults;
}

} // namespace vantro::testsupport
