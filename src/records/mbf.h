#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace vantro::records {

// Reals in the record files are Microsoft Binary Format: the fraction from its
// lowest byte up, the sign in the top bit of the byte before the last, and the
// last byte the exponent with bias 129 for a mantissa 1.f (0 means the value 0).
// A 4-byte real has 23 fraction bits, an 8-byte real 55.

// Values below the smallest the format holds (2^-128) are stored as 0. A value
// beyond the largest (about 1.7E+38), infinite or not a number overflows: as the PC's
// BASIC does, it is stored as the largest value of its sign and the overflow handler
// in force, if any, is told.
std::array<std::uint8_t, 4> encodeMbf4(float value);
std::array<std::uint8_t, 8> encodeMbf8(double value);

// True when a 4-byte real holds the value without an overflow.
bool fitsMbf4(float value);

// Told of every overflow on this thread while it lives; the program frame keeps one to
// show "Overflow" on the screen. The handler it replaced is back when it ends.
class OverflowHandler {
  public:
    explicit OverflowHandler(std::function<void()> onOverflow);
    ~OverflowHandler();
    OverflowHandler(const OverflowHandler&) = delete;
    OverflowHandler& operator=(const OverflowHandler&) = delete;

  private:
    friend void reportOverflow();
    std::function<void()> onOverflow_;
    OverflowHandler* previous_;
};

// Read 4 or 8 bytes; an 8-byte real is rounded to the nearest double.
float decodeMbf4(const std::uint8_t* bytes);
double decodeMbf8(const std::uint8_t* bytes);

} // namespace vantro::records
