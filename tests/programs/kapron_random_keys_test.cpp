// KAPRON under a few hundred random key scripts: every run must end cleanly and leave
// the record files consistent.
#include "records/control_record.h"
#include "records/customer_record.h"
#include "records/journal_record.h"
#include "support/in_process.h"
#include "support/test_store.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vantro {
namespace {

using records::CustomerRecord;
using records::JournalRecord;
using testsupport::customerRecord;
using testsupport::recordBytes;
using testsupport::recordFile;
using testsupport::TestStore;

// The number of random scripts; all of them run in one child that has a 90-second limit.
constexpr int kRuns = 300;
constexpr std::size_t kJournalLength = records::kJournalRecordLength;
constexpr std::size_t kCustomerLength = records::kCustomerRecordLength;

// A view over the string's own bytes, with no copy; it is valid only while text lives, which is
// why each call passes it straight into a decoder in the same expression.
std::span<const std::uint8_t> asBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// One store the scripts run on; makeStore builds it from these fields and kShapes lists the five
// in use.
struct StoreShape {
    const char* name;
    bool journal;
    bool customers;
    // An empty string adds no machine settings.
    const char* machineSettings;
    // Checked after each run: an end line that is neither waiting for a key nor in this set is a
    // fault.
    std::set<std::string> outcomes; // besides waiting for a key
};

// The stores the scripts run on; each run starts from a fresh copy.
const std::array<StoreShape, 5> kShapes{{
    {"standard", true, true, "", {"ended: start OBRIN", "ended: start GASTOL"}},
    {"empty journal", false, true, "", {"ended: start OBRIN", "ended: start GASTOL"}},
    {"no customers",
     true,
     false,
     "",
     {"ended: start OBRIN", "ended: start GASTOL", "ended: start LORMAT"}},
    {"full disk",
     true,
     true,
     "drive-C-free = 0",
     {"ended: start OBRIN", "ended: start GASTOL", "ended: start NEVRIK"}},
    {"nearly full disk",
     true,
     true,
     "drive-C-free = 100",
     {"ended: start OBRIN", "ended: start GASTOL", "ended: start NEVRIK"}},
}};

// The same five customers as the shape setup: slot 3 holds number 0 and slot 5 holds 9.
std::vector<CustomerRecord> customers() {
    return {customerRecord(1, "ADAMS, ALBERT", 12.5f), customerRecord(2, "SMITH, JOHN", 100),
            customerRecord(0, "SMYTHE, GONE", 5), customerRecord(4, "SMALL, ANN"),
            customerRecord(9, "BAKER, BOB")};
}

// Files are written first and machine settings last; the four entries name customers 2, 1, 4 and 1
// on days 301, 0, 303 and 304, so entry 2 starts purged.
std::unique_ptr<TestStore> makeStore(const StoreShape& shape) {
    auto store = std::make_unique<TestStore>();
    std::vector<JournalRecord> entries;
    if (shape.journal) {
        for (int n = 1; n <= 4; ++n) {
            JournalRecord j;
            j.customerNumber = static_cast<std::int16_t>(n == 3 ? 4 : 1 + n % 2);
            j.dayOfYear = static_cast<std::int16_t>(n == 2 ? 0 : 300 + n);
            j.invoiceNumber = static_cast<float>(1000 + n);
            j.cash = 2.5f * static_cast<float>(n);
            entries.push_back(j);
        }
    }
    store->write("JOURNAL.DAT", recordFile(entries, records::encodeJournalRecord));
    // The count equals the records written: 4, or 0 for the empty journal shape.
    store->setJournalCount(static_cast<int>(entries.size()));
    auto list = customers();
    store->write("CUSTFILE.DAT",
                 shape.customers ? recordFile(list, records::encodeCustomerRecord) : "");
    // Changed only after CUSTFILE.DAT is written, so the file keeps number 0 in slot 3 while the
    // index still lists that slot as customer 3.
    list[2].customerNumber = 3; // a stale slot in the index
    store->write("FILEKEYS.DAT", testsupport::customerKeyIndex(list));
    if (*shape.machineSettings) store->addMachineSettings(shape.machineSettings);
    return store;
}

// Keys weighted towards what moves the program on: digits, Enter and the answers.
std::string randomScript(std::mt19937& random) {
    // The weights total 89, so each key after the first is Enter with chance 18/89, about one in
    // five, and any one digit from 1 to 5 has chance 4/89.
    static const std::vector<std::pair<const char*, int>> keys = {
        {"{Enter}", 18}, {"0", 3},      {"1", 4},      {"2", 4},      {"3", 4},    {"4", 4},
        {"5", 4},        {"6", 2},      {"7", 2},      {"8", 2},      {"9", 2},    {"{Esc}", 3},
        {"{Up}", 1},     {"{Down}", 2}, {"{F1}", 1},   {"{F2}", 1},   {"{F3}", 1}, {"{F4}", 1},
        {"{F5}", 1},     {"{F7}", 1},   {"N", 2},      {"Y", 2},      {"P", 2},    {"D", 2},
        {"Q", 1},        {"n", 1},      {"p", 1},      {"d", 1},      {"S", 2},    {"M", 1},
        {"A", 1},        {"B", 1},      {"s", 1},      {" ", 1},      {",", 1},    {".", 2},
        {"-", 1},        {"/", 1},      {"{Bksp}", 2}, {"{Left}", 1}, {"{F9}", 1}};
    // The first key is a menu choice from 1 to 5 or Enter; 6 and 7, which end KAPRON at the menu,
    // are never first, so no run ends on its opening key.
    static const std::vector<const char*> firstKeys = {"1", "2", "3", "4", "5", "{Enter}"};
    std::vector<int> weights;
    for (const auto& key : keys)
        weights.push_back(key.second);
    // Picks an index into keys in proportion to its weight.
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    // Both ends are inclusive, so a script has 21 to 251 keys, the first one included.
    std::uniform_int_distribution<int> length(20, 250);
    std::uniform_int_distribution<std::size_t> first(0, firstKeys.size() - 1);

    // The draws come in order: first key, then length, then each key; changing that order changes
    // every later script for the same seed.
    std::string script = firstKeys[first(random)];
    for (int n = length(random); n > 0; --n)
        script += keys[pick(random)].first;
    return script;
}

// What must hold after any run, whatever the keys did. Returns the faults found.
std::vector<std::string> checkFiles(const TestStore& before, const TestStore& after) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& text) { faults.push_back(text); };

    const std::string oldControl = before.read("CONTROL.DAT");
    const std::string newControl = after.read("CONTROL.DAT");
    const int oldCount = before.control().journalCount;
    const int newCount = after.control().journalCount;
    // Only bytes 106 and 107 may differ, which the fault text ties to the journal count; the size
    // test comes first in the chain.
    if (newControl.size() != oldControl.size() ||
        newControl.substr(0, 106) != oldControl.substr(0, 106) ||
        newControl.substr(108) != oldControl.substr(108))
        fault("CONTROL.DAT changed beyond the journal count");

    const std::string oldJournal = before.read("JOURNAL.DAT");
    const std::string journal = after.read("JOURNAL.DAT");
    // Each record is kJournalLength bytes long, so any remainder is a record cut short.
    if (journal.size() % kJournalLength != 0) fault("JOURNAL.DAT holds a part of a record");
    if (newCount < oldCount) fault("the journal count went down");
    // The count may not claim more records than the file holds; a count of 5 needs at least 5
    // times kJournalLength bytes.
    if (static_cast<std::size_t>(newCount) * kJournalLength > journal.size())
        fault("the journal count " + std::to_string(newCount) + " exceeds the records written");

    const std::string oldCustomers = before.read("CUSTFILE.DAT");
    const std::string customerFile = after.read("CUSTFILE.DAT");
    if (customerFile.size() != oldCustomers.size()) fault("CUSTFILE.DAT changed its length");
    // Integer division; an empty customer file gives 0 and skips the loop.
    const auto customerCount = static_cast<std::int64_t>(customerFile.size() / kCustomerLength);
    int balancesChanged = 0;
    for (std::int64_t n = 1; n <= customerCount; ++n) {
        std::string was = recordBytes(oldCustomers, kCustomerLength, n);
        std::string now = recordBytes(customerFile, kCustomerLength, n);
        if (was == now) continue;
        ++balancesChanged;
        // Judged on the old bytes: a slot not in use before the run, such as slot 3 with number 0,
        // must not change at all.
        const CustomerRecord c = records::decodeCustomerRecord(asBytes(was));
        if (!records::isInUse(c, n)) fault("customer record " + std::to_string(n) + " changed");
        // Bytes 104 to 107, which the fault text calls the balance, are zeroed in both copies, so
        // only a change outside them is reported.
        was.replace(104, 4, 4, '\0');
        now.replace(104, 4, 4, '\0');
        if (was != now) fault("customer " + std::to_string(n) + " changed beyond its balance");
    }
    // Every posting that changes a balance also adds its entry to the journal.
    if (balancesChanged > newCount - oldCount)
        fault(std::to_string(balancesChanged) + " balances changed for " +
              std::to_string(newCount - oldCount) + " new entries");

    // Runs up to the new count; entries past the old count are compared with an empty string and
    // so are always checked.
    for (int n = 1; n <= newCount; ++n) {
        const std::string now = recordBytes(journal, kJournalLength, n);
        const std::string was = n <= oldCount ? recordBytes(oldJournal, kJournalLength, n) : "";
        // Unchanged entries, the purged entry 2 among them, are not judged.
        if (now == was) continue;
        const JournalRecord j = records::decodeJournalRecord(asBytes(now));
        // A customer typed in or chosen is one in use; a purge keeps the entry's own.
        const bool sameCustomer = !was.empty() && now.substr(0, 2) == was.substr(0, 2);
        const CustomerRecord c = records::decodeCustomerRecord(
            asBytes(recordBytes(customerFile, kCustomerLength, j.customerNumber)));
        // An entry passes if it keeps its leading two bytes, or if it names a number from 1 to the
        // record count whose record is in use.
        if (!sameCustomer && (j.customerNumber < 1 || j.customerNumber > customerCount ||
                              !records::isInUse(c, j.customerNumber)))
            fault("entry " + std::to_string(n) + " names no customer in use");
        // Day 0 is allowed, since purged entries carry it.
        if (j.dayOfYear < 0 || j.dayOfYear > 366)
            fault("entry " + std::to_string(n) + " has day " + std::to_string(j.dayOfYear));
    }
    // The index must stay byte for byte, stale slot 3 included.
    if (after.read("FILEKEYS.DAT") != before.read("FILEKEYS.DAT")) fault("FILEKEYS.DAT changed");
    return faults;
}

// Resets scratch to the template before each run and overwrites whatever the last run left;
// machine.conf is copied too, so one shape's disk setting does not carry into a run of another
// shape.
void copyStore(const TestStore& from, const TestStore& to) {
    for (const char* name : {"CONTROL.DAT", "JOURNAL.DAT", "CUSTFILE.DAT", "FILEKEYS.DAT"})
        to.write(name, from.read(name));
    std::filesystem::copy_file(from.machine() / "machine.conf", to.machine() / "machine.conf",
                               std::filesystem::copy_options::overwrite_existing);
}

TEST(KapronRandomKeys, EveryRunEndsCleanlyAndLeavesTheFilesConsistent) {
    // Templates are built once, one per shape, and never run against; each run works on scratch.
    std::vector<std::unique_ptr<TestStore>> templates;
    for (const StoreShape& shape : kShapes)
        templates.push_back(makeStore(shape));
    const TestStore scratch;

    // The runs happen in a child with a 90-second limit; its report text, exit status and timeout
    // flag come back in child.
    auto child = testsupport::runInChild(
        [&](std::ostream& report) {
            // A fixed seed gives the same shapes and scripts every time, so a reported script can
            // be run again exactly as it stands.
            std::mt19937 random(20261130);
            std::uniform_int_distribution<std::size_t> shapeOf(0, kShapes.size() - 1);
            int failures = 0;
            for (int run = 1; run <= kRuns; ++run) {
                // The shape is drawn before the script; this order of draws fixes every later run.
                const std::size_t s = shapeOf(random);
                const std::string keys = randomScript(random);
                copyStore(*templates[s], scratch);
                // Written and flushed by std::endl before the run starts, so if the run never
                // ends, the last run line names it.
                report << "run " << run << " (" << kShapes[s].name << "): " << keys << std::endl;
                auto result = testsupport::runHeadlessInProcess(scratch.machine(), "KAPRON", keys);
                // Compared against the template, which holds exactly the files the run started
                // from.
                std::vector<std::string> faults = checkFiles(*templates[s], scratch);
                // Waiting for a key is accepted for every shape; any other end must be in that
                // shape's own outcomes.
                if (result.outcome.line != "ended: waiting for a key in KAPRON" &&
                    !kShapes[s].outcomes.contains(result.outcome.line))
                    faults.push_back("ended with " + result.outcome.line);
                for (const std::string& f : faults)
                    report << "FAULT " << f << std::endl;
                // Counts runs that had any fault, not the faults themselves.
                if (!faults.empty()) ++failures;
            }
            // The child's exit status is 0 only when no run had a fault.
            return failures == 0 ? 0 : 1;
        },
        std::chrono::seconds(90));

    // Only the runs that went wrong, with their keys.
    std::istringstream lines(child.report);
    std::string line, lastRun, faults;
    while (std::getline(lines, line)) {
        // A line starting with "run " opens a run; every other line is a FAULT line and is filed
        // under the run line before it, so runs without faults add nothing to faults.
        if (line.rfind("run ", 0) == 0)
            lastRun = line;
        else
            faults += lastRun + "\n  " + line + "\n";
    }
    // After a timeout, lastRun is the run started last, the one that never ended.
    EXPECT_FALSE(child.timedOut) << "no end to " << lastRun;
    // On failure, prints each faulty run with its keys and its faults.
    EXPECT_EQ(child.exitStatus, 0) << faults << "last: " << lastRun;
}

} // namespace
} // namespace vantro
