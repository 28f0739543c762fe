#include "records/mbf.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace vantro::records {
namespace {

using Bytes4 = std::array<std::uint8_t, 4>;
using Bytes8 = std::array<std::uint8_t, 8>;

// The same value laid out from the IEEE bits: the exponent moves up by 2 (bias 129
// against 127) and the sign moves into the top bit of the third byte.
Bytes4 fromIeee(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const std::uint32_t exponent = ((bits >> 23) & 0xFF) + 2;
    const std::uint32_t signAndFraction = ((bits >> 31) << 23) | (bits & 0x7FFFFF);
    return {static_cast<std::uint8_t>(signAndFraction),
            static_cast<std::uint8_t>(signAndFraction >> 8),
            static_cast<std::uint8_t>(signAndFraction >> 16), static_cast<std::uint8_t>(exponent)};
}

TEST(Mbf, FourByteKnownPatterns) {
    const struct {
        float value;
        Bytes4 bytes;
    } cases[] = {
        {1.0f, {0x00, 0x00, 0x00, 0x81}}, {-1.0f, {0x00, 0x00, 0x80, 0x81}},
        {0.5f, {0x00, 0x00, 0x00, 0x80}}, {10.0f, {0x00, 0x00, 0x20, 0x84}},
        {0.1f, {0xCD, 0xCC, 0x4C, 0x7D}}, {-1234.5f, {0x00, 0x50, 0x9A, 0x8B}},
        {0.0f, {0x00, 0x00, 0x00, 0x00}}, {-0.0f, {0x00, 0x00, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(encodeMbf4(c.value), c.bytes);
        EXPECT_EQ(decodeMbf4(c.bytes.data()), c.value);
    }
}

TEST(Mbf, EightByteKnownPatterns) {
    const struct {
        double value;
        Bytes8 bytes;
    } cases[] = {
        {1.0, {0, 0, 0, 0, 0, 0, 0x00, 0x81}},
        {-1.0, {0, 0, 0, 0, 0, 0, 0x80, 0x81}},
        {10.0, {0, 0, 0, 0, 0, 0, 0x20, 0x84}},
        {0.1, {0xD0, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0x4C, 0x7D}},
        {0.0, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(encodeMbf8(c.value), c.bytes);
        EXPECT_EQ(decodeMbf8(c.bytes.data()), c.value);
    }
}

TEST(Mbf, FourByteMatchesIeeeLayoutAndRoundTrips) {
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> fraction(0, 0x7FFFFF);
    std::uniform_int_distribution<int> exponent(-126, 126);
    for (int i = 0; i < 2000; ++i) {
        const float magnitude =
            std::ldexp(1.0f + static_cast<float>(fraction(random)) * 0x1p-23f, exponent(random));
        for (const float value : {magnitude, -magnitude}) {
            const Bytes4 bytes = encodeMbf4(value);
            ASSERT_EQ(bytes, fromIeee(value)) << value;
            ASSERT_EQ(decodeMbf4(bytes.data()), value);
        }
    }
}

TEST(Mbf, EightByteRoundTripsEveryDouble) {
    std::mt19937_64 random(11);
    std::uniform_int_distribution<int> exponent(-128, 126);
    for (int i = 0; i < 2000; ++i) {
        const double fraction = static_cast<double>(random() >> 12) * 0x1p-52;
        const double value = std::ldexp(1.0 + fraction, exponent(random)) * (i % 2 ? -1 : 1);
        const Bytes8 bytes = encodeMbf8(value);
        ASSERT_EQ(decodeMbf8(bytes.data()), value) << value;
    }
}

TEST(Mbf, EightByteDecodeRoundsToNearestEven) {
    // 1.0 plus the lowest fraction bits: the three bits a double cannot hold.
    const struct {
        std::uint8_t lowByte;
        double value;
    } cases[] = {
        {0x03, 1.0},           // below half an ulp
        {0x04, 1.0},           // exactly half, to the even neighbour
        {0x05, 1.0 + 0x1p-52}, // above half
        {0x0C, 1.0 + 0x1p-51}, // half, the even neighbour is above
    };
    for (const auto& c : cases) {
        const Bytes8 bytes{c.lowByte, 0, 0, 0, 0, 0, 0, 0x81};
        EXPECT_EQ(decodeMbf8(bytes.data()), c.value) << int{c.lowByte};
    }
}

TEST(Mbf, LimitsOfTheRange) {
    // The largest value: exponent byte 255, all fraction bits set.
    const float largest = std::nextafter(0x1p127f, 0.0f);
    EXPECT_EQ(encodeMbf4(largest), (Bytes4{0xFF, 0xFF, 0x7F, 0xFF}));
    EXPECT_EQ(encodeMbf8(std::nextafter(0x1p127, 0.0)),
              (Bytes8{0xF8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF}));
    // The smallest: exponent byte 1; anything below is stored as 0.
    EXPECT_EQ(encodeMbf4(0x1p-128f), (Bytes4{0, 0, 0, 0x01}));
    EXPECT_EQ(decodeMbf4(Bytes4{0, 0, 0, 0x01}.data()), 0x1p-128f);
    for (const float tiny : {0x1p-129f, std::numeric_limits<float>::denorm_min(), -0x1p-140f}) {
        EXPECT_EQ(encodeMbf4(tiny), (Bytes4{})) << tiny;
    }
    EXPECT_EQ(encodeMbf8(1e-300), (Bytes8{}));
}

// As the PC's BASIC does: the largest value of the sign is stored and the overflow is
// told to the handler in force, which nests.
TEST(Mbf, OverflowStoresTheLargestValueOfItsSign) {
    const Bytes4 largest4{0xFF, 0xFF, 0x7F, 0xFF};
    const Bytes4 smallest4{0xFF, 0xFF, 0xFF, 0xFF};
    int outer = 0;
    int inner = 0;
    OverflowHandler outerHandler([&] { ++outer; });
    {
        OverflowHandler innerHandler([&] { ++inner; });
        const struct {
            float value;
            Bytes4 stored;
        } cases[] = {
            {0x1p127f, largest4},
            {std::numeric_limits<float>::max(), largest4},
            {-std::numeric_limits<float>::max(), smallest4},
            {std::numeric_limits<float>::infinity(), largest4},
            {-std::numeric_limits<float>::infinity(), smallest4},
            {std::numeric_limits<float>::quiet_NaN(), largest4},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(encodeMbf4(c.value), c.stored) << c.value;
            EXPECT_FALSE(fitsMbf4(c.value)) << c.value;
        }
        EXPECT_EQ(inner, 6);
        EXPECT_EQ(encodeMbf8(-1e300), (Bytes8{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
        EXPECT_EQ(encodeMbf4(1e38f), encodeMbf4(1e38f)); // in range: nothing told
        EXPECT_TRUE(fitsMbf4(1e38f));
        EXPECT_EQ(inner, 7);
    }
    encodeMbf8(std::numeric_limits<double>::infinity());
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 7);
}

} // namespace
} // namespace vantro::records
