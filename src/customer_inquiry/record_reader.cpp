/*
 * Holds a window of consecutive records from one file slot and rereads only when the requested
 * record falls outside it. The window extends from the requested record in the direction of
 * travel, so a sequential walk costs one read per window.
 */
#include "customer_inquiry/record_reader.h"

#include <algorithm>

namespace vantro::customer_inquiry {
namespace {

// Window size in records; lowest and highest can make a window shorter.
constexpr std::int64_t kRecordsPerRead = 512;

} // namespace

RecordReader::RecordReader(common::Frame& frame, int slot, std::int64_t lowest,
                           std::int64_t highest, Direction direction)
    : frame_(frame), slot_(slot),
      recordLength_(static_cast<std::size_t>(std::max(1, frame.machine().disk.recordLength(slot)))),
      lowest_(lowest), highest_(highest), direction_(direction) {}

std::span<const std::uint8_t> RecordReader::record(std::int64_t n) {
    // Example for Down with lowest 1: n = 1000 reads records 489 to 1000 (count 512). Example for
    // Up with highest 100: n = 10 reads records 10 to 100 (count 91).
    if (n < first_ || n >= first_ + count_) {
        if (direction_ == Direction::Up) {
            first_ = n;
            count_ = std::min(highest_, n + kRecordsPerRead - 1) - n + 1;
        } else {
            first_ = std::max(lowest_, n - kRecordsPerRead + 1);
            count_ = n - first_ + 1;
        }
        bytes_ = frame_.readRecords(slot_, first_, count_);
    }
    const auto offset = static_cast<std::size_t>(n - first_) * recordLength_;
    return std::span<const std::uint8_t>(bytes_).subspan(offset, recordLength_);
}

} // namespace vantro::customer_inquiry
