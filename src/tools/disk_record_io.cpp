/*
 * Wraps the platform disk's slot-based record calls so that every failing status becomes a
 * std::runtime_error naming the file. Each slot remembers the name it was opened or created under,
 * so later reads, writes and closes can name it in a message. A slot with no remembered name is
 * reported as "file #N". open and create store the name only after the disk call succeeds, and
 * close clears it only after a successful close.
 */
#include "tools/disk_record_io.h"

#include <stdexcept>

namespace vantro::tools {

// Codes not listed fall through to "error N" with the numeric code.
std::string describeFailure(platform::ErrorCode code) {
    switch (code) {
    case platform::kDeviceTimeout:
        return "device timeout";
    case platform::kDeviceFault:
        return "device fault";
    case platform::kBadFileNumber:
        return "file not open";
    case platform::kFileNotFound:
        return "file not found";
    case platform::kFileAlreadyOpen:
        return "file already open";
    case platform::kFileAlreadyExists:
        return "file already exists";
    case platform::kDiskFull:
        return "disk full";
    case platform::kBadRecordNumber:
        return "bad record number";
    case platform::kBadFileName:
        return "bad file name";
    case platform::kDiskNotReady:
        return "disk not ready";
    case platform::kReadWriteFailure:
        return "read/write failure";
    default:
        return "error " + std::to_string(code);
    }
}

void requireOk(platform::Status status, std::string_view name) {
    if (!status.ok()) {
        throw std::runtime_error(std::string(name) + ": " + describeFailure(status.error));
    }
}

void DiskRecordIo::open(int slot, std::string_view name, std::size_t recordLength) {
    requireOk(disk_.openRandom(slot, name, static_cast<int>(recordLength)), name);
    names_.at(static_cast<std::size_t>(slot)) = name;
}

void DiskRecordIo::create(int slot, std::string_view name, std::size_t recordLength) {
    requireOk(disk_.createRandom(slot, name, static_cast<int>(recordLength)), name);
    names_.at(static_cast<std::size_t>(slot)) = name;
}

// Whatever is at that name (a file, a link, a FIFO) may be someone's: it is never
// emptied, followed nor opened.
void DiskRecordIo::openEmptyRecords(int slot, std::string_view name, int recordLength) {
    // A file already at the name gets its own message rather than the generic "file already
    // exists", and nothing is opened in its place.
    const platform::Status created = disk_.createRandom(slot, name, recordLength);
    if (created.error == platform::kFileAlreadyExists)
        throw std::runtime_error(std::string(name) + " is in the way");
    requireOk(created, name);
    names_.at(static_cast<std::size_t>(slot)) = name;
}

void DiskRecordIo::renameFile(std::string_view from, std::string_view to) {
    requireOk(disk_.rename(from, to), from);
}

void DiskRecordIo::close(int slot) {
    requireOk(disk_.close(slot), nameIn(slot));
    // The range check guards the array index, since close accepts any slot number; a failed close
    // has already thrown and keeps the name.
    if (slot >= 1 && slot <= platform::Disk::kSlotCount)
        names_[static_cast<std::size_t>(slot)].clear();
}

std::vector<std::uint8_t> DiskRecordIo::readRecord(int slot, std::int64_t n) {
    auto result = disk_.readRecord(slot, n);
    // The read result carries its error beside the value; wrapping it in a Status lets requireOk
    // check it.
    requireOk({result.error}, nameIn(slot));
    return std::move(result.value);
}

std::vector<std::uint8_t> DiskRecordIo::readRecords(int slot, std::int64_t first,
                                                    std::int64_t count) {
    auto result = disk_.readRecords(slot, first, count);
    requireOk({result.error}, nameIn(slot));
    return std::move(result.value);
}

void DiskRecordIo::writeRecord(int slot, std::int64_t n, std::span<const std::uint8_t> bytes) {
    requireOk(disk_.writeRecord(slot, n, bytes), nameIn(slot));
}

std::int64_t DiskRecordIo::fileLength(int slot) {
    auto result = disk_.length(slot);
    requireOk({result.error}, nameIn(slot));
    return result.value;
}

std::string DiskRecordIo::nameIn(int slot) const {
    // Only slots 1 to kSlotCount index names_; slot 0, slots out of range and slots never opened,
    // such as 3, fall back to "file #3".
    const bool known = slot >= 1 && slot <= platform::Disk::kSlotCount &&
                       !names_[static_cast<std::size_t>(slot)].empty();
    return known ? names_[static_cast<std::size_t>(slot)] : "file #" + std::to_string(slot);
}

} // namespace vantro::tools
