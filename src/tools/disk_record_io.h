#pragma once

#include "platform/core/error.h"
#include "platform/pc/disk.h"
#include "records/record_files.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantro::tools {

// What a failure code means, in words: "disk not ready", "file not found", ...
std::string describeFailure(platform::ErrorCode code);

// Throws std::runtime_error "NAME: what failed" unless the status is a success.
void requireOk(platform::Status status, std::string_view name);

// Record access for the tools, straight on the disk: there is no operator to ask, so
// the first failure ends the work with a message naming the file.
class DiskRecordIo : public records::RecordFiles {
  public:
    explicit DiskRecordIo(platform::Disk& disk) : disk_(disk) {}

    // Opens (or creates) a file of fixed-length records in the slot.
    void open(int slot, std::string_view name, std::size_t recordLength);
    // Creates a new file in the slot; anything already at its name is an error.
    void create(int slot, std::string_view name, std::size_t recordLength);
    void close(int slot);

    std::vector<std::uint8_t> readRecord(int slot, std::int64_t n) override;
    std::vector<std::uint8_t> readRecords(int slot, std::int64_t first,
                                          std::int64_t count) override;
    void writeRecord(int slot, std::int64_t n, std::span<const std::uint8_t> bytes) override;
    std::int64_t fileLength(int slot) override;
    void openRecords(int slot, std::string_view name, int recordLength) override {
        open(slot, name, static_cast<std::size_t>(recordLength));
    }
    // Never empties a file: a new one is created as by create(), and anything already
    // at its name is "NAME is in the way".
    void openEmptyRecords(int slot, std::string_view name, int recordLength) override;
    void closeRecords(int slot) override { close(slot); }
    void renameFile(std::string_view from, std::string_view to) override;

  private:
    std::string nameIn(int slot) const;

    platform::Disk& disk_;
    std::array<std::string, platform::Disk::kSlotCount + 1> names_;
};

} // namespace vantro::tools
