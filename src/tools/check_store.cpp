/*
 * Loads the store's files into memory for the checks and answers record questions about them.
 * loadStore reads CONTROL.DAT first and decodes its record, because that record gives the drives
 * of the customer, sales-item and inventory files and tells whether the installation is on a hard
 * disk; without it no other file is read. A file that cannot be found or probed becomes a finding,
 * but a probed file that then fails to read throws. StoreFile's methods count whole and numbered
 * records and cut out one record, and recordsInUse narrows the journal and sales items to the
 * control record's counts.
 */
#include "tools/check_store.h"

#include "records/category_totals.h"
#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/journal_record.h"
#include "records/key_index.h"
#include "records/sales_item_record.h"
#include "tools/disk_record_io.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace vantro::tools::check {
namespace {

// Fills in the file's bytes when it is there; a file that must be there and is not
// is a finding.
void read(platform::Disk& disk, StoreFile& file, Findings& findings, bool mayBeAbsent = false) {
    const platform::Status present = disk.probe(file.name);
    if (!present.ok()) {
        // Any failure, not only a missing file, is passed over in silence for a file that may be
        // absent.
        if (mayBeAbsent) return;
        findings.add(
            {file.name,
             present.error == platform::kFileNotFound ? "missing" : describeFailure(present.error),
             "files that cannot be read"});
        return;
    }
    const auto path = disk.hostPath(file.name);
    // The file is opened at its end so that tellg gives its size. Without a host path, the empty
    // name fails to open, the size becomes -1 and the read below throws.
    std::ifstream in(path.value_or(""), std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    // An empty file still gets an empty byte vector, unlike a file that is never read, and so
    // counts as read with zero records.
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file the probe found but that cannot be read stops the whole check instead of becoming a
    // finding.
    if (size < 0 || !in) throw std::runtime_error("cannot read " + file.name);
    file.bytes = std::move(bytes);
}

// "C:" for a drive letter the machine can have (either case, as the programs take it).
std::optional<std::string> driveOf(char letter, std::string_view field, Findings& findings) {
    // Subtracting 32 turns ASCII 'a' to 'c' into 'A' to 'C', so 'b' (98) becomes 'B' (66).
    const char upper = (letter >= 'a' && letter <= 'c') ? static_cast<char>(letter - 32) : letter;
    if (upper >= 'A' && upper <= 'C') return std::string(1, upper) + ":";
    const int code = static_cast<unsigned char>(letter);
    // Printable ASCII is quoted and anything else is shown by its code, so a 0 byte reads as code
    // 0.
    const std::string described = (code >= 32 && code <= 126) ? "\"" + std::string(1, letter) + "\""
                                                              : "code " + std::to_string(code);
    findings.add({"CONTROL.DAT", std::string(field) + " is " + described + ", not a drive A to C",
                  "drive letters"});
    return std::nullopt;
}

void readOnDrive(platform::Disk& disk, StoreFile& file, char letter, std::string_view field,
                 Findings& findings) {
    const auto drive = driveOf(letter, field, findings);
    if (!drive) return; // its file cannot be found; the letter is the finding
    // The drive is prefixed to the bare name, as in C: plus CUSTFILE.DAT. With a bad letter, the
    // file keeps its bare name and is never read.
    file.name = *drive + file.name;
    read(disk, file, findings);
}

} // namespace

std::int64_t StoreFile::wholeRecords() const {
    // A file that was never read counts 0 records.
    return bytes ? records::recordsInLength(static_cast<std::int64_t>(bytes->size()), recordLength)
                 : 0;
}

std::int64_t StoreFile::numberedRecords() const {
    // The last record number, rounded down to whole sets, caps the count: with recordsPerSet 4,
    // only whole sets of four are numbered.
    return std::min(wholeRecords(), records::kLastRecordNumber / recordsPerSet * recordsPerSet);
}

std::span<const std::uint8_t> StoreFile::record(std::int64_t n) const {
    // Records are numbered from 1, so with 128-byte records, record 3 starts at byte (3 - 1) × 128
    // = 256. The caller keeps n between 1 and wholeRecords on a file that has been read.
    return std::span(*bytes).subspan(static_cast<std::size_t>(n - 1) * recordLength, recordLength);
}

std::int64_t recordsInUse(const Store& store, const StoreFile& file) {
    const std::int64_t whole = file.numberedRecords();
    if (!store.controlRecord) return whole;
    if (&file == &store.journal)
        return std::clamp<std::int64_t>(store.controlRecord->journalCount, 0, whole);
    if (&file == &store.salesItems)
        return std::clamp<std::int64_t>(store.controlRecord->salesRecordCount, 0, whole);
    return whole;
}

Store loadStore(platform::Disk& disk, Findings& findings) {
    Store store;
    store.control = {"CONTROL.DAT", records::kControlRecordLength, {}};
    read(disk, store.control, findings);
    // Without a control file nothing else is read, and its absence is already a finding.
    if (!store.control.present()) return store;
    if (!records::holdsControlRecord(static_cast<std::int64_t>(store.control.bytes->size()))) {
        findings.add({"CONTROL.DAT",
                      std::to_string(store.control.bytes->size()) +
                          " bytes, shorter than its record of 128; no other file is checked",
                      "short records"});
        return store;
    }
    // Record 1 of the control file holds the settings, and the reads below depend on its drive
    // letters and installation kind.
    const records::ControlRecord control = records::decodeControlRecord(store.control.record(1));
    store.controlRecord = control;

    store.journal = {"JOURNAL.DAT", records::kJournalRecordLength, {}};
    // The journal and index names carry no drive letter.
    read(disk, store.journal, findings);
    store.index = {"FILEKEYS.DAT", records::kKeyBlockLength, {}};
    read(disk, store.index, findings);
    store.customers = {"CUSTFILE.DAT", records::kCustomerRecordLength, {}};
    readOnDrive(disk, store.customers, control.customerDrive, "customerDrive", findings);
    store.salesItems = {"SUBINV.DAT", records::kSalesItemRecordLength, {}};
    readOnDrive(disk, store.salesItems, control.salesItemDrive, "salesItemDrive", findings);
    store.inventory = {"INVENTRY.DAT", records::kInventoryRecordLength, {}};
    readOnDrive(disk, store.inventory, control.inventoryDrive, "inventoryDrive", findings);

    // The reports make the year-to-date file when they first save, and a diskette
    // installation keeps its archive on the diskette that is in drive A: either may
    // well be absent.
    const bool hardDisk = records::isHardDiskInstallation(control);
    constexpr auto kPerSet = static_cast<std::int64_t>(records::kRecordsPerSet);
    store.yearToDate = {.name = std::string(hardDisk ? "C:" : "B:") + "SJYTDCAT.DAT",
                        .recordLength = records::kCategoryRecordLength,
                        .recordsPerSet = kPerSet};
    read(disk, store.yearToDate, findings, true);
    // The archive is read only for a diskette installation. On a hard disk it stays unread, with
    // no bytes.
    if (!hardDisk) {
        store.archive = {.name = "A:SJYTDCAT.DAT",
                         .recordLength = records::kCategoryRecordLength,
                         .recordsPerSet = kPerSet};
        read(disk, store.archive, findings, true);
    }
    return store;
}

} // namespace vantro::tools::check
