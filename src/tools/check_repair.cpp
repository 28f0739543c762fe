#include "tools/check_repair.h"

#include "records/control_record.h"
#include "records/customer_record.h"
#include "records/index_builder.h"
#include "records/inventory_record.h"
#include "records/memory_record_io.h"
#include "tools/disk_record_io.h"
#include "tools/unfinished_change.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>

namespace vantro::tools::check {
namespace {

constexpr int kRepairSlot = 1;

bool wants(const Findings& findings, const StoreFile& file, Repair repair) {
    return std::any_of(findings.all().begin(), findings.all().end(),
                       [&](const Finding& f) { return f.repair == repair && f.file == file.name; });
}

// "C:CUSTFILE.DAT" -> "C:CUSTFILE.CHK": the repaired file's name while it is written.
std::string temporaryName(const std::string& name) {
    return name.substr(0, name.rfind('.')) + ".CHK";
}

// The file's first `count` records.
std::vector<std::uint8_t> firstRecordsOf(const StoreFile& file, std::int64_t count) {
    const auto length = static_cast<std::size_t>(count) * file.recordLength;
    return {file.bytes->begin(), file.bytes->begin() + static_cast<std::ptrdiff_t>(length)};
}

// The index built anew from the data files, keeping the old records 79 to 82 whole.
std::vector<std::uint8_t> rebuiltIndex(const Store& store) {
    constexpr int kInventorySlot = 1, kCustomerSlot = 2, kIndexSlot = 3;
    records::MemoryRecordIo io;
    io.open(kInventorySlot, records::kInventoryRecordLength, *store.inventory.bytes);
    io.open(kCustomerSlot, records::kCustomerRecordLength, *store.customers.bytes);
    io.open(kIndexSlot, records::kKeyBlockLength, *store.index.bytes);
    records::IndexBuilder builder(records::readKeptRecords(io, kIndexSlot, records::KeepDate::yes));
    builder.fileInventory(io, kInventorySlot, {});
    builder.fileCustomers(io, kCustomerSlot, {});
    return builder.bytes();
}

void lowerCount(std::int16_t& count, const StoreFile& file) {
    if (file.present() && count > file.wholeRecords())
        count = static_cast<std::int16_t>(file.wholeRecords());
}

// The control record with its counts lowered; every other byte as it was.
void lowerCounts(const Store& store, std::vector<std::uint8_t>& bytes) {
    records::ControlRecord control = records::decodeControlRecord(bytes);
    lowerCount(control.journalCount, store.journal);
    lowerCount(control.salesRecordCount, store.salesItems);
    const auto record = records::encodeControlRecord(control);
    std::copy(record.begin(), record.end(), bytes.begin());
}

// One file's repair: its new bytes and the lines that say what was done to it.
struct Change {
    const StoreFile* file;
    std::vector<std::uint8_t> bytes;
    std::vector<std::string> done;
};

// The repair of a file; nothing when it stays.
std::optional<Change> repaired(const Store& store, const StoreFile& file,
                               const Findings& findings) {
    if (!file.present()) return std::nullopt;
    std::optional<Change> change;
    const auto start = [&](std::vector<std::uint8_t> bytes) {
        if (!change) change = Change{&file, std::move(bytes), {}};
        else change->bytes = std::move(bytes);
    };
    if (wants(findings, file, Repair::cutPartialRecord)) {
        start(firstRecordsOf(file, file.wholeRecords()));
        change->done.push_back("repaired " + file.name + ": cut off the partial last record of " +
                               std::to_string(file.bytes->size() - change->bytes.size()) +
                               " bytes");
    }
    if (wants(findings, file, Repair::cutUnnumberedRecords)) {
        start(firstRecordsOf(file, file.numberedRecords()));
        change->done.push_back("repaired " + file.name + ": cut off the " +
                               std::to_string(file.wholeRecords() - file.numberedRecords()) +
                               " records behind record " + std::to_string(file.numberedRecords()) +
                               "; they stay in the copy of the original");
    }
    if (&file == &store.control && wants(findings, file, Repair::lowerCount)) {
        if (!change) start(*file.bytes);
        lowerCounts(store, change->bytes);
        change->done.push_back("repaired " + file.name +
                               ": lowered the counts to the records present");
    }
    if (&file == &store.index && wants(findings, file, Repair::rebuildIndex)) {
        start(rebuiltIndex(store));
        change->done.push_back("repaired " + file.name +
                               ": rebuilt the index as the index rebuild does, records 79 to 82 kept");
    }
    return change;
}

// Nothing at a working file's name, whatever it is (a file, a dangling link, a FIFO):
// it may be someone's, and is never written through, overwritten nor removed.
void requireNothingInTheWay(platform::Disk& disk, const Change& change) {
    const std::string temporary = temporaryName(change.file->name);
    const auto path = disk.hostPath(temporary);
    if (!path) requireOk({platform::kBadFileName}, temporary);
    std::error_code ec;
    if (std::filesystem::symlink_status(*path, ec).type() != std::filesystem::file_type::not_found)
        throw std::runtime_error(temporary + " is in the way of the repair of " +
                                 change.file->name + "; nothing was repaired");
}

// Each drive has room for the new files written on it, and the machine directory for
// the copies of the originals; checked before anything changes.
void requireRoom(platform::Disk& disk, const std::vector<Change>& changes) {
    std::map<char, std::int64_t> needed;
    std::uintmax_t copies = 0;
    for (const Change& change : changes) {
        // The drive folder the file is in: its name may leave the drive to the current one.
        const auto path = disk.hostPath(change.file->name);
        if (!path) requireOk({platform::kBadFileName}, change.file->name);
        needed[path->parent_path().filename().string().front()] +=
            static_cast<std::int64_t>(change.bytes.size());
        copies += change.file->bytes->size();
    }
    for (const auto& [drive, bytes] : needed) {
        const platform::Result<std::int64_t> free = disk.freeSpace(drive);
        requireOk({free.error}, std::string(1, drive) + ":");
        if (free.value < bytes)
            throw std::runtime_error("the repairs need " + std::to_string(bytes) +
                                     " bytes on drive " + std::string(1, drive) + ", it has " +
                                     std::to_string(free.value) + " free; nothing was repaired");
    }
    std::error_code ec;
    const auto host = std::filesystem::space(disk.machineDir(), ec);
    if (!ec && host.available < copies)
        throw std::runtime_error("the copies of the originals need " + std::to_string(copies) +
                                 " bytes in " + disk.machineDir().string() + ", it has " +
                                 std::to_string(host.available) + " free; nothing was repaired");
}

void writeRecords(DiskRecordIo& io, std::size_t recordLength,
                  const std::vector<std::uint8_t>& bytes) {
    const std::span<const std::uint8_t> all(bytes);
    for (std::size_t at = 0; at < bytes.size(); at += recordLength)
        io.writeRecord(kRepairSlot, static_cast<std::int64_t>(at / recordLength) + 1,
                       all.subspan(at, recordLength));
    io.close(kRepairSlot);
}

void replace(platform::Disk& disk, const StoreFile& file, const std::vector<std::uint8_t>& bytes,
             BackupFolder& backup) {
    const std::string temporary = temporaryName(file.name);
    const auto original = disk.hostPath(file.name);
    if (!original) throw std::runtime_error(file.name + ": not found on the host");
    backup.copyIn(original->lexically_relative(disk.machineDir()));
    DiskRecordIo io(disk);
    // Created new: a failure below removes only what this repair made.
    io.create(kRepairSlot, temporary, file.recordLength);
    try {
        writeRecords(io, file.recordLength, bytes);
        requireOk(disk.rename(temporary, file.name), file.name);
    } catch (...) {
        // The half-written file is the check's own; the original is untouched.
        // Clearing up after a failure: that failure is the one reported, and a
        // temporary file left behind is named by the next check.
        (void)disk.close(kRepairSlot);
        (void)disk.remove(temporary);
        throw;
    }
}

} // namespace

void repairStore(platform::Disk& disk, const Store& store, const Findings& findings,
                 BackupFolder& backup, std::vector<std::string>& done) {
    std::vector<Change> changes;
    for (const StoreFile* file :
         {&store.control, &store.journal, &store.customers, &store.salesItems, &store.inventory,
          &store.index, &store.yearToDate, &store.archive}) {
        if (auto change = repaired(store, *file, findings)) changes.push_back(std::move(*change));
    }
    for (const Change& change : changes)
        requireNothingInTheWay(disk, change);
    requireRoom(disk, changes);
    for (const Change& change : changes) {
        replace(disk, *change.file, change.bytes, backup);
        done.insert(done.end(), change.done.begin(), change.done.end());
    }
}

std::vector<std::string> completeUnfinishedChange(platform::Disk& disk, const Findings& findings,
                                                  BackupFolder& backup) {
    const bool wanted = std::any_of(findings.all().begin(), findings.all().end(),
                                    [](const Finding& f) { return f.repair == Repair::completeChange; });
    if (!wanted) return {};
    const auto unfinished = UnfinishedChange::find(disk);
    if (!unfinished || !unfinished->note() || unfinished->conflict()) return {};
    std::vector<std::string> copied;
    for (const records::RecordChange& change : unfinished->note()->changes) {
        const auto original = disk.hostPath(change.file);
        if (!original) throw std::runtime_error(change.file + ": not found on the host");
        if (std::find(copied.begin(), copied.end(), change.file) != copied.end()) continue;
        if (std::filesystem::exists(*original))
            backup.copyIn(original->lexically_relative(disk.machineDir()));
        copied.push_back(change.file);
    }
    // The note itself goes with the originals: the tool removes it once completed.
    if (const auto note = disk.hostPath(records::kChangeNoteName))
        backup.copyIn(note->lexically_relative(disk.machineDir()));
    if (unfinished->complete() != records::ChangeOutcome::done)
        throw std::runtime_error(unfinished->describe() + " could not be completed");
    return {"completed " + unfinished->describe() + " from " +
            std::string(records::kChangeNoteName)};
}

} // namespace vantro::tools::check
