// The store shapes every program's random key scripts run on, and what must hold of any
// store after any run.
#include "records/category_totals.h"
#include "records/control_record.h"
#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/journal_record.h"
#include "records/key_index.h"
#include "records/sales_item_record.h"
#include "support/random_keys.h"

#include <array>
#include <filesystem>
#include <utility>

namespace vantro::testsupport {
namespace {

// Reads a record file, decodes its whole records, changes each one and writes the file back. A
// part of a record at the end is dropped by decodeRecords, so the rewritten file holds whole
// records only.
template <class Decode, class Encode, class Change>
void changeEveryRecord(const TestStore& store, const std::string& name, std::size_t length,
                       Decode decode, Encode encode, Change change) {
    auto records = decodeRecords(store.read(name), length, decode);
    for (auto& record : records)
        change(record);
    store.write(name, recordFile(records, encode));
}

// The prepare step of the purged-entries shape: every journal entry gets dayOfYear 0, and every
// sales item goes through records::purgeSalesItem.
void purgeEverything(const TestStore& store) {
    changeEveryRecord(store, "JOURNAL.DAT", records::kJournalRecordLength,
                      records::decodeJournalRecord, records::encodeJournalRecord,
                      [](records::JournalRecord& j) { j.dayOfYear = 0; });
    changeEveryRecord(store, "SUBINV.DAT", records::kSalesItemRecordLength,
                      records::decodeSalesItemRecord, records::encodeSalesItemRecord,
                      records::purgeSalesItem);
}

// The record files and their record lengths, on whichever drive they are.
constexpr std::array<std::pair<const char*, std::size_t>, 6> kRecordFiles{{
    {"CUSTFILE.DAT", records::kCustomerRecordLength},
    {"INVENTRY.DAT", records::kInventoryRecordLength},
    {"SUBINV.DAT", records::kSalesItemRecordLength},
    {"JOURNAL.DAT", records::kJournalRecordLength},
    {"FILEKEYS.DAT", records::kKeyBlockLength},
    {"SJYTDCAT.DAT", records::kCategoryRecordLength},
}};

// Counts whole records by integer division, so a 250-byte file of 100-byte records holds 2; a
// counter below 0 or above that count is a fault.
void checkCount(const TestStore& store, const char* counter, int count, const char* file,
                std::size_t length, std::vector<std::string>& faults) {
    const std::size_t records = store.read(file).size() / length;
    if (count < 0 || static_cast<std::size_t>(count) > records)
        faults.push_back(std::string(counter) + " " + std::to_string(count) + " but " + file +
                         " holds " + std::to_string(records) + " records");
}

} // namespace

// Each shape's second field goes to the set-up as options; the third, when set, changes the store
// after the set-up.
std::vector<StoreShape> commonStoreShapes() {
    return {
        {"demo", {"--demo"}, {}, {}},
        {"empty", {}, {}, {}},
        {"purged entries", {"--demo"}, purgeEverything, {}},
        {"diskette", {"--demo", "--diskette"}, {}, {}},
    };
}

std::vector<std::string> commonFileFaults(const TestStore& before, const TestStore& after) {
    std::vector<std::string> faults;
    namespace fs = std::filesystem;
    // Every file on drives A, B and C before the run must still exist after it. The error_code
    // keeps a missing drive directory from throwing and leaves that loop empty.
    for (char drive : {'A', 'B', 'C'}) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(before.onDrive(drive, ""), ec)) {
            const std::string name = entry.path().filename().string();
            if (!fs::exists(after.onDrive(drive, name)))
                faults.push_back(std::string(1, drive) + ":" + name + " is gone");
        }
        for (const auto& [name, length] : kRecordFiles) {
            const fs::path file = after.onDrive(drive, name);
            // A record file absent after the run is not flagged here; its loss shows only through
            // the first loop, and only if it existed before.
            if (!fs::exists(file)) continue;
            const auto size = fs::file_size(file);
            if (size % length != 0)
                faults.push_back(std::string(1, drive) + ":" + name +
                                 " ends in a part of a record (" + std::to_string(size) +
                                 " bytes)");
        }
    }
    // A control file of any other size cannot be decoded, so the counter checks are skipped and
    // the faults found so far are returned.
    const std::size_t controlSize = after.read("CONTROL.DAT").size();
    if (controlSize != records::kControlRecordLength) {
        faults.push_back("CONTROL.DAT holds " + std::to_string(controlSize) + " bytes");
        return faults;
    }
    const records::ControlRecord control = after.control();
    checkCount(after, "journalCount", control.journalCount, "JOURNAL.DAT",
               records::kJournalRecordLength, faults);
    checkCount(after, "salesRecordCount", control.salesRecordCount, "SUBINV.DAT",
               records::kSalesItemRecordLength, faults);
    return faults;
}

// Compares CONTROL.DAT and every record file byte for byte on each of the three drives, for a
// target whose program must leave the data alone.
std::vector<std::string> dataFilesUnchanged(const TestStore& before, const TestStore& after) {
    std::vector<std::string> faults;
    for (char drive : {'A', 'B', 'C'}) {
        std::vector<std::string> names{"CONTROL.DAT"};
        for (const auto& file : kRecordFiles)
            names.emplace_back(file.first);
        for (const std::string& name : names)
            if (readFile(before.onDrive(drive, name)) != readFile(after.onDrive(drive, name)))
                faults.push_back(std::string(1, drive) + ":" + name + " changed");
    }
    return faults;
}

} // namespace vantro::testsupport
