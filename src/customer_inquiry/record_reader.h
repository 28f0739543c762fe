#pragma once

#include "common/frame.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vantro::customer_inquiry {

// Reads the records lowest to highest of a file one after the other, in either
// direction, a run of records at a time: a list over a whole file then costs a few
// hundred reads instead of one per record. Never reads outside lowest to highest.
class RecordReader {
  public:
    enum class Direction { Up, Down };

    RecordReader(common::Frame& frame, int slot, std::int64_t lowest, std::int64_t highest,
                 Direction direction);

    // The bytes of record n (lowest <= n <= highest).
    std::span<const std::uint8_t> record(std::int64_t n);

  private:
    common::Frame& frame_;
    int slot_;
    std::size_t recordLength_;
    std::int64_t lowest_;
    std::int64_t highest_;
    Direction direction_;
    std::int64_t first_ = 0; // the records held: first_ to first_ + count - 1
    std::int64_t count_ = 0;
    std::vector<std::uint8_t> bytes_;
};

} // namespace vantro::customer_inquiry
