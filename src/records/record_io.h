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
    virtual void writeRecord(int slot, std::int64_t n, std::span<const std::uint8_t> bytes) = 0;
    // File length in bytes.
    virtual std::int64_t fileLength(int slot) = 0;
};

} // namespace vantro::records
