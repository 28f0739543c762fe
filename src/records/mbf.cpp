#include "records/mbf.h"

#include <cmath>
#include <optional>

namespace vantro::records {

void reportOverflow();

namespace {

constexpr int exponentBias = 129;

struct Parts {
    bool negative = false;
    int exponentByte = 0;       // 0 for the value 0
    std::uint64_t fraction = 0; // fractionBits wide, without the leading 1
};

thread_local OverflowHandler* currentHandler = nullptr;

// Splits a value into sign, MBF exponent byte and fraction. Every float and double
// fits the 55-bit fraction exactly, so no rounding happens here. Nothing beyond the
// range is split: that is an overflow.
std::optional<Parts> split(double value, int fractionBits) {
    if (!std::isfinite(value)) return std::nullopt;
    Parts parts;
    parts.negative = std::signbit(value);
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(value), &exponent); // [0.5, 1)
    if (mantissa == 0.0) {
        return parts;
    }
    // 1.f * 2^(exponent - 1), so the byte is exponent - 1 + bias.
    const int exponentByte = exponent - 1 + exponentBias;
    if (exponentByte > 255) return std::nullopt;
    if (exponentByte < 1) {
        return parts;
    }
    parts.exponentByte = exponentByte;
    const auto significand = static_cast<std::uint64_t>(std::ldexp(mantissa, fractionBits + 1));
    parts.fraction = significand - (std::uint64_t{1} << fractionBits);
    return parts;
}

Parts largest(bool negative, int fractionBits) {
    return {negative, 255, (std::uint64_t{1} << fractionBits) - 1};
}

template <std::size_t N> std::array<std::uint8_t, N> encode(double value) {
    constexpr int fractionBits = static_cast<int>(N) * 8 - 9;
    std::optional<Parts> fitting = split(value, fractionBits);
    if (!fitting) reportOverflow();
    const Parts parts = fitting.value_or(largest(std::signbit(value), fractionBits));
    std::array<std::uint8_t, N> bytes{};
    if (parts.exponentByte == 0) {
        return bytes;
    }
    for (std::size_t i = 0; i < N - 1; ++i) {
        bytes[i] = static_cast<std::uint8_t>(parts.fraction >> (8 * i));
    }
    if (parts.negative) {
        bytes[N - 2] = static_cast<std::uint8_t>(bytes[N - 2] | 0x80);
    }
    bytes[N - 1] = static_cast<std::uint8_t>(parts.exponentByte);
    return bytes;
}

template <std::size_t N> double decode(const std::uint8_t* bytes) {
    constexpr int fractionBits = static_cast<int>(N) * 8 - 9;
    const int exponentByte = bytes[N - 1];
    if (exponentByte == 0) {
        return 0.0;
    }
    std::uint64_t significand = 0;
    for (std::size_t i = N - 1; i-- > 0;) {
        significand = (significand << 8) | bytes[i];
    }
    // The sign bit sits where the mantissa's leading 1 belongs.
    const std::uint64_t leadingOne = std::uint64_t{1} << fractionBits;
    const bool negative = (significand & leadingOne) != 0;
    significand |= leadingOne;
    // A 56-bit significand rounds to the nearest double here; the scaling is exact.
    const double magnitude =
        std::ldexp(static_cast<double>(significand), exponentByte - exponentBias - fractionBits);
    return negative ? -magnitude : magnitude;
}

} // namespace

// Declared a friend of OverflowHandler, so only this file reaches the handler.
void reportOverflow() {
    if (currentHandler) currentHandler->onOverflow_();
}

OverflowHandler::OverflowHandler(std::function<void()> onOverflow)
    : onOverflow_(std::move(onOverflow)), previous_(currentHandler) {
    currentHandler = this;
}

OverflowHandler::~OverflowHandler() {
    currentHandler = previous_;
}

bool fitsMbf4(float value) {
    return split(value, 23).has_value();
}

std::array<std::uint8_t, 4> encodeMbf4(float value) {
    return encode<4>(value);
}

std::array<std::uint8_t, 8> encodeMbf8(double value) {
    return encode<8>(value);
}

// The 24-bit significand is exact in a double; the narrowing rounds only for the
// smallest exponents, which a float holds with fewer bits.
float decodeMbf4(const std::uint8_t* bytes) {
    return static_cast<float>(decode<4>(bytes));
}

double decodeMbf8(const std::uint8_t* bytes) {
    return decode<8>(bytes);
}

} // namespace vantro::records
