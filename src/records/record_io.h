#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vantro::records {

// Record access to files open in numbered slots. Programs implement it through the
// program frame, whose error handler decides what a failure means; tools implement
// it directly on the disk and stop at the first failure.
class RecordIo {
  public:
    virtual ~RecordIo() = default;
    // Record n (from 1); bytes beyond the end of the file are 0.
    virtual std::vector<std::uint8_t> readRecord(int slot, std::int64_t n) = 0;
    // Records first to first + count - 1, one after the other; a file that can, reads
    // them in one go.
    virtual std::vector<std::uint8_t> readRecords(int slot, std::int64_t first,
                                                  std::int64_t count) {
        std::vector<std::uint8_t> bytes;
        for (std::int64_t n = first; n < first + count; ++n) {
            const std::vector<std::uint8_t> record = readRecord(slot, n);
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
        return bytes;
    }
    virtual void writeRecord(int slot, std::int64_t n, std::span<const std::uint8_t> bytes) = 0;
    // File length in bytes.
    virtual std::int64_t fileLength(int slot) = 0;
};

} // namespace vantro::records
