// KAPRON's stores and file checks for the random key scripts.
#include "programs/kapron_random_keys.h"

#include "records/control_record.h"
#include "records/customer_record.h"
#include "records/journal_record.h"
#include "support/test_store.h"

#include <string>
#include <vector>

namespace vantro::testsupport {
namespace {

using records::CustomerRecord;
using records::JournalRecord;

// Record lengths for cutting the files into records; recordBytes is called with record numbers
// from 1 up to the file size divided by the length.
constexpr std::size_t kJournalLength = records::kJournalRecordLength;
constexpr std::size_t kCustomerLength = records::kCustomerRecordLength;

// Slot 3 holds number 0, the deleted customer, and slot 5 holds 9, so slot and stored number
// differ there; slots 1, 2 and 3 carry balances 12.5, 100 and 5.
std::vector<CustomerRecord> customers() {
    return {customerRecord(1, "ADAMS, ALBERT", 12.5f), customerRecord(2, "SMITH, JOHN", 100),
            customerRecord(0, "SMYTHE, GONE", 5), customerRecord(4, "SMALL, ANN"),
            customerRecord(9, "BAKER, BOB")};
}

// A small store of its own: five customers, one of them deleted but still in the
// key index, and four journal entries unless `journal` is false.
void writeStore(const TestStore& store, bool journal, bool customerFile) {
    std::vector<JournalRecord> entries;
    if (journal) {
        for (int n = 1; n <= 4; ++n) {
            JournalRecord j;
            // Entry 3 names customer 4; the others alternate by 1 + n % 2, so n = 1 gives 2 and n
            // = 2 and n = 4 give 1.
            j.customerNumber = static_cast<std::int16_t>(n == 3 ? 4 : 1 + n % 2);
            // Days 301, 0, 303 and 304: entry 2 starts at day 0, filed as purged, and the checks
            // skip it while it stays unchanged.
            j.dayOfYear = static_cast<std::int16_t>(n == 2 ? 0 : 300 + n);
            j.invoiceNumber = static_cast<float>(1000 + n);
            j.cash = 2.5f * static_cast<float>(n);
            entries.push_back(j);
        }
    }
    store.write("JOURNAL.DAT", recordFile(entries, records::encodeJournalRecord));
    // The count matches the records written: 4, or 0 when there is no journal.
    store.setJournalCount(static_cast<int>(entries.size()));
    auto list = customers();
    store.write("CUSTFILE.DAT",
                customerFile ? recordFile(list, records::encodeCustomerRecord) : "");
    // Done only after CUSTFILE.DAT is written, so the file keeps number 0 in slot 3 while the
    // index built next still lists slot 3 as customer 3; moving this line up would leave no stale
    // slot.
    list[2].customerNumber = 3; // a stale slot in the index
    store.write("FILEKEYS.DAT", customerKeyIndex(list));
}

} // namespace

std::vector<StoreShape> kapronStoreShapes() {
    // Builds one setup callback per shape; settings defaults to an empty string, which adds no
    // machine settings.
    auto store = [](bool journal, bool customerFile, const char* settings = "") {
        // Captures by value, so each callback keeps its own flags and its settings pointer, which
        // points to a string literal.
        return [=](const TestStore& s) {
            writeStore(s, journal, customerFile);
            if (*settings) s.addMachineSettings(settings);
        };
    };
    // The two disk shapes leave drive C 0 and 100 free, and only they list "start NEVRIK" in the
    // last field.
    return {
        {"small", {}, store(true, true), {}},
        {"small without journal", {}, store(false, true), {}},
        {"small without customers", {}, store(true, false), {}},
        {"small on a full disk", {}, store(true, true, "drive-C-free = 0"), {"start NEVRIK"}},
        {"small on a nearly full disk",
         {},
         store(true, true, "drive-C-free = 100"),
         {"start NEVRIK"}},
    };
}

// Only postings and purges change KAPRON's files: the journal count grows, balances
// change with new entries, and every entry names a customer in use.
std::vector<std::string> kapronFileFaults(const TestStore& before, const TestStore& after) {
    std::vector<std::string> faults;
    // Faults are collected rather than stopping the checks, so one run reports every broken rule;
    // only the length check on CONTROL.DAT returns early.
    auto fault = [&](const std::string& text) { faults.push_back(text); };

    const std::string oldControl = before.read("CONTROL.DAT");
    const std::string newControl = after.read("CONTROL.DAT");
    const int oldCount = before.control().journalCount;
    const int newCount = after.control().journalCount;
    // A changed length returns this one fault at once, and the journal, customer and index checks
    // are skipped.
    if (newControl.size() != oldControl.size()) return {"CONTROL.DAT changed its length"};
    // Both copies are compared with the journalCount field taken out, so the count is the only
    // part of the control record a run may change.
    if (withoutField(newControl, records::controlRecordFields, "journalCount") !=
        withoutField(oldControl, records::controlRecordFields, "journalCount"))
        fault("CONTROL.DAT changed beyond the journal count");

    const std::string oldJournal = before.read("JOURNAL.DAT");
    const std::string journal = after.read("JOURNAL.DAT");
    if (newCount < oldCount) fault("the journal count went down");

    const std::string oldCustomers = before.read("CUSTFILE.DAT");
    const std::string customerFile = after.read("CUSTFILE.DAT");
    // A length change is reported, but the loop still runs over the records the new file holds.
    if (customerFile.size() != oldCustomers.size()) fault("CUSTFILE.DAT changed its length");
    // Integer division drops a trailing partial record; an empty customer file gives 0 and skips
    // the loop.
    const auto customerCount = static_cast<std::int64_t>(customerFile.size() / kCustomerLength);
    int balancesChanged = 0;
    for (std::int64_t n = 1; n <= customerCount; ++n) {
        std::string was = recordBytes(oldCustomers, kCustomerLength, n);
        std::string now = recordBytes(customerFile, kCustomerLength, n);
        if (was == now) continue;
        ++balancesChanged;
        // Decodes the old bytes, so a slot is judged by whether it was in use before the run; slot
        // 3, with number 0, may never change.
        const CustomerRecord c = records::decodeCustomerRecord(asBytes(was));
        if (!records::isInUse(c, n)) fault("customer record " + std::to_string(n) + " changed");
        if (withoutField(was, records::customerRecordFields, "balance") !=
            withoutField(now, records::customerRecordFields, "balance"))
            fault("customer " + std::to_string(n) + " changed beyond its balance");
    }
    // Every posting that changes a balance also adds its entry to the journal.
    if (balancesChanged > newCount - oldCount)
        fault(std::to_string(balancesChanged) + " balances changed for " +
              std::to_string(newCount - oldCount) + " new entries");

    // Runs up to the new count, so entries past the old count are checked too.
    for (int n = 1; n <= newCount; ++n) {
        const std::string now = recordBytes(journal, kJournalLength, n);
        // An entry past the old count is compared with an empty string, never matches, and so is
        // always checked.
        const std::string was = n <= oldCount ? recordBytes(oldJournal, kJournalLength, n) : "";
        if (now == was) continue;
        const JournalRecord j = records::decodeJournalRecord(asBytes(now));
        // A customer typed in or chosen is one in use; a purge keeps the entry's own.
        const bool sameCustomer = !was.empty() && now.substr(0, 2) == was.substr(0, 2);
        // The range test comes first and && stops there, so recordBytes is only asked for a record
        // the file holds; number 0 or one above the record count is never in use.
        const bool inUse = j.customerNumber >= 1 && j.customerNumber <= customerCount &&
                           records::isInUse(records::decodeCustomerRecord(asBytes(recordBytes(
                                                customerFile, kCustomerLength, j.customerNumber))),
                                            j.customerNumber);
        // An entry passes if it keeps its leading two bytes, or if it names a customer in use.
        if (!sameCustomer && !inUse)
            fault("entry " + std::to_string(n) + " names no customer in use");
        // Day 0 is allowed, since purged entries carry it.
        if (j.dayOfYear < 0 || j.dayOfYear > 366)
            fault("entry " + std::to_string(n) + " has day " + std::to_string(j.dayOfYear));
    }
    // The key index must stay byte for byte, stale slot included.
    if (after.read("FILEKEYS.DAT") != before.read("FILEKEYS.DAT")) fault("FILEKEYS.DAT changed");
    return faults;
}

} // namespace vantro::testsupport
