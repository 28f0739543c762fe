/*
 * Builds the files that a copy of an old store installation brings to drive C, and writes a report
 * of that move. broughtFiles puts a rewritten control record first, then each file of the copy
 * byte for byte, then one SJYTDCAT.DAT made from the year-to-date set and the archive when either
 * exists. reportMoveIn decodes the same control record for the store's name and counts. It sizes
 * the customer, inventory and journal files in records and scans the journal for its first and
 * last days. Neither function changes the StoreSource it reads.
 */
#include "tools/move_in.h"

#include "records/category_totals.h"
#include "records/control_record.h"
#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/journal_record.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <span>

namespace vantro::tools {
namespace {

constexpr char kHardDisk = 'C';
// Four category records make one set. The archive's first set takes records 1 to 4, the same
// records the year-to-date set takes in SJYTDCAT.DAT.
constexpr std::size_t kSetBytes = 4 * records::kCategoryRecordLength;

// Views the string's bytes as unsigned without copying them, so the span is only good while that
// string lives and is unchanged.
std::span<const std::uint8_t> asBytes(const std::string& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

records::ControlRecord controlOf(const StoreSource& source) {
    return records::decodeControlRecord(asBytes(source.control.bytes));
}

// The control record with its data on C; every other byte, beyond the record too, as
// it was.
std::string controlOnHardDisk(const StoreSource& source) {
    records::ControlRecord control = controlOf(source);
    control.salesItemDrive = kHardDisk;
    control.customerDrive = kHardDisk;
    control.inventoryDrive = kHardDisk;
    const auto record = records::encodeControlRecord(control);
    // Copying the encoded record over the start of the source bytes keeps every byte after the
    // record exactly as the copy had it.
    std::string bytes = source.control.bytes;
    std::copy(record.begin(), record.end(), bytes.begin());
    return bytes;
}

// The year-to-date set in records 1 to 4, then the archive's days from record 5 on.
std::string yearToDateOnHardDisk(const StoreSource& source) {
    // With no archive this reads yearToDate directly, so callers must only call it when one of the
    // two exists; broughtFiles checks that first.
    if (!source.archive) return source.yearToDate->bytes;
    const std::string& archive = source.archive->bytes;
    const std::string set =
        source.yearToDate ? source.yearToDate->bytes : archive.substr(0, kSetBytes);
    return set + archive.substr(kSetBytes);
}

// Counts the records of a named file of the copy from its byte length. A file the copy lacks
// counts as zero.
std::int64_t wholeRecords(const StoreSource& source, const std::string& name, std::size_t length) {
    const auto it = source.files.find(name);
    if (it == source.files.end()) return 0;
    return records::recordsInLength(static_cast<std::int64_t>(it->second.bytes.size()), length);
}

std::string plural(std::int64_t n, const std::string& what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

// The first and last day of the entries in use that are not purged.
std::string journalDays(const StoreSource& source, std::int64_t entries) {
    const auto it = source.files.find("JOURNAL.DAT");
    int first = 0, last = 0;
    // Reads only the first `entries` records, which the caller has already clamped to what the
    // file holds. first uses 0 to mean "none yet" and takes the first unpurged day, then the
    // minimum. For example, days 12, (purged), 3 give "journal days 3 to 12".
    for (std::int64_t n = 0; it != source.files.end() && n < entries; ++n) {
        const auto record =
            asBytes(it->second.bytes)
                .subspan(static_cast<std::size_t>(n) * records::kJournalRecordLength,
                         records::kJournalRecordLength);
        const records::JournalRecord entry = records::decodeJournalRecord(record);
        if (records::isPurged(entry)) continue;
        first = first == 0 ? entry.dayOfYear : std::min<int>(first, entry.dayOfYear);
        last = std::max<int>(last, entry.dayOfYear);
    }
    if (first == 0) return "no journal days";
    return "journal days " + std::to_string(first) + " to " + std::to_string(last);
}

// Counts whole four-record groups, so a file of 9 category records gives 2 sets.
std::int64_t sets(const std::string& bytes) {
    return records::recordsInLength(static_cast<std::int64_t>(bytes.size()),
                                    records::kCategoryRecordLength) /
           4;
}

void reportYearToDate(const StoreSource& source, std::ostream& out) {
    if (source.yearToDate)
        out << "year-to-date: " << plural(sets(source.yearToDate->bytes), "set") << " in "
            << source.yearToDate->path.string() << "\n";
    else
        out << "year-to-date: none in the copy\n";
    if (source.archive)
        out << "archive: " << plural(sets(source.archive->bytes) - 1, "archived day") << " in "
            << source.archive->path.string() << ", after the year-to-date set in C/SJYTDCAT.DAT\n";
}

} // namespace

std::vector<BroughtFile> broughtFiles(const StoreSource& source) {
    // The control record goes first, ahead of the copy's files in the map's order.
    std::vector<BroughtFile> files{{"CONTROL.DAT", controlOnHardDisk(source)}};
    for (const auto& [name, file] : source.files)
        files.push_back({name, file.bytes});
    if (source.yearToDate || source.archive)
        files.push_back({"SJYTDCAT.DAT", yearToDateOnHardDisk(source)});
    return files;
}

void reportMoveIn(const StoreSource& source, std::ostream& out) {
    const records::ControlRecord control = controlOf(source);
    std::string name = records::decodeStoreName(control);
    // If the name is all blanks, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole name is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    const std::int64_t journalRecords =
        wholeRecords(source, "JOURNAL.DAT", records::kJournalRecordLength);
    // The control's journalCount can be negative or larger than the file. Clamping it to the whole
    // records present keeps journalDays from reading past the bytes, but the report still prints
    // the count as stored.
    const std::int64_t entries = std::clamp<std::int64_t>(control.journalCount, 0, journalRecords);

    out << "brought C/CONTROL.DAT from " << source.control.path.string()
        << " (its drive letters set to C)\n";
    for (const auto& [file, from] : source.files)
        out << "brought C/" << file << " from " << from.path.string() << "\n";
    out << "store: " << name << "\n";
    out << plural(wholeRecords(source, "CUSTFILE.DAT", records::kCustomerRecordLength), "customer")
        << ", "
        << plural(wholeRecords(source, "INVENTRY.DAT", records::kInventoryRecordLength), "item")
        << ", " << control.journalCount
        << (control.journalCount == 1 ? " journal entry" : " journal entries") << ", "
        << plural(control.salesRecordCount, "sales record") << "; " << journalDays(source, entries)
        << "\n";
    reportYearToDate(source, out);
    for (const LeftOutFile& file : source.leftOut)
        out << "left out " << file.path.string() << ": " << file.reason << "\n";
}

} // namespace vantro::tools
