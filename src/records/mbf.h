#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

namespace vantro::records {

// Reals in the record files are Microsoft Binary Format: the fraction from its
// lowest byte up, the sign in the top bit of the byte before the last, and the
// last byte the exponent with bias 129 for a mantissa 1.f (0 means the value 0).
// A 4-byte real has 23 fraction bits, an 8-byte real 55.

// A value too large for the format, or not a number at all. Nothing is written.
class MbfRangeError : public std::range_error {
  public:
    using std::range_error::range_error;
};

// Values below the smallest the format holds (2^-128) are stored as 0.
std::array<std::uint8_t, 4> encodeMbf4(float value);
std::array<std::uint8_t, 8> encodeMbf8(double value);

// Read 4 or 8 bytes; an 8-byte real is rounded to the nearest double.
float decodeMbf4(const std::uint8_t* bytes);
double decodeMbf8(const std::uint8_t* bytes);

} // namespace vantro::records
