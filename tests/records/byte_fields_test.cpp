/*
 * Tests the low-level field helpers that every record layout builds on: little-endian signed
 * 16-bit integers, fixed-width text, four-byte reals in the files' binary format, fitting a raw
 * read to a fixed record size, spotting unfilled text, and counting whole records in a byte
 * length. Each put/get helper takes a buffer and a byte offset, so most cases write at a nonzero
 * offset and check that neighbouring bytes stay untouched.
 */
#include "records/byte_fields.h"
#include "records/mbf.h"
#include "records/record_layout.h"
#include "support/bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace vantro::records {
namespace {

using testsupport::toString;

// Negative values are stored in two's complement with the low byte first, so -1 becomes FF FF and
// -32768 becomes 00 80.
TEST(ByteFields, IntegersAreLittleEndianAndSigned) {
    const struct {
        std::int16_t value;
        std::array<std::uint8_t, 2> bytes;
    } cases[] = {
        {0, {0x00, 0x00}},  {1, {0x01, 0x00}},     {0x1234, {0x34, 0x12}}, {-1, {0xFF, 0xFF}},
        {-2, {0xFE, 0xFF}}, {32767, {0xFF, 0x7F}}, {-32768, {0x00, 0x80}},
    };
    for (const auto& c : cases) {
        // The 0xAA at index 0 shows that the two-byte write starts exactly at offset 1 and leaves
        // the byte before it alone.
        std::array<std::uint8_t, 3> buffer{0xAA, 0xAA, 0xAA};
        putInt16(buffer, 1, c.value);
        EXPECT_EQ(buffer[0], 0xAA) << c.value;
        EXPECT_EQ(buffer[1], c.bytes[0]) << c.value;
        EXPECT_EQ(buffer[2], c.bytes[1]) << c.value;
        EXPECT_EQ(getInt16(buffer, 1), c.value);
    }
}

TEST(ByteFields, TextsAreBlankFilledOrCutAndReadAtFullWidth) {
    std::array<std::uint8_t, 7> buffer{};
    buffer.fill('#');
    // Width 5 from offset 1 covers indices 1 to 5, so "AB" gets three padding blanks and both '#'
    // bytes survive.
    putText(buffer, 1, 5, "AB");
    EXPECT_EQ(toString(buffer), "#AB   #");
    // Text longer than the width is cut to its first 5 characters rather than spilling over.
    putText(buffer, 1, 5, "ABCDEFG");
    EXPECT_EQ(toString(buffer), "#ABCDE#");

    const std::array<std::uint8_t, 4> stored{'X', 0, ' ', 0};
    // getText returns all four bytes unchanged, zeros and blanks included, with no trimming; the
    // length argument is needed because the literal holds NUL bytes.
    EXPECT_EQ(getText(stored, 0, 4), std::string("X\0 \0", 4));
}

TEST(ByteFields, RealsUseTheBinaryFormatOfTheFiles) {
    std::array<std::uint8_t, 4> buffer{};
    putReal4(buffer, 0, 10.0f);
    EXPECT_EQ(buffer, (std::array<std::uint8_t, 4>{0x00, 0x00, 0x20, 0x84}));
    putReal4(buffer, 0, -25.0f);
    EXPECT_EQ(buffer, (std::array<std::uint8_t, 4>{0x00, 0x00, 0xC8, 0x85}));
    EXPECT_EQ(getReal4(buffer, 0), -25.0f);
    putReal4(buffer, 0, 3e38f); // overflows to the largest value
    EXPECT_EQ(buffer, (std::array<std::uint8_t, 4>{0xFF, 0xFF, 0x7F, 0xFF}));
}

TEST(ByteFields, ShortReadsAreCompletedWithZeros) {
    const std::array<std::uint8_t, 2> shortRead{7, 8};
    // fixedRecord<4> pads a short read with zeros up to 4 bytes and drops everything past byte 4.
    EXPECT_EQ(fixedRecord<4>(shortRead), (std::array<std::uint8_t, 4>{7, 8, 0, 0}));
    const std::array<std::uint8_t, 5> longRead{1, 2, 3, 4, 5};
    EXPECT_EQ(fixedRecord<4>(longRead), (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
}

TEST(ByteFields, UnfilledTextsAreAllBlanksOrAllZeroBytes) {
    EXPECT_TRUE(isBlankOrZeroText("   "));
    EXPECT_TRUE(isBlankOrZeroText(std::string(3, '\0')));
    EXPECT_TRUE(isBlankOrZeroText(""));
    // A mix of blanks and zeros is not unfilled: the text must be all blanks or all zeros, and the
    // empty string counts as both.
    EXPECT_FALSE(isBlankOrZeroText(std::string(" \0 ", 3)));
    EXPECT_FALSE(isBlankOrZeroText("  A"));
}

TEST(ByteFields, RecordCountsDropAnIncompleteLastRecord) {
    // The count is the length divided by the record length, rounded down, so 74/25 gives 2 and
    // leaves 24 bytes over; a negative length gives 0.
    EXPECT_EQ(recordsInLength(0, 25), 0);
    EXPECT_EQ(recordsInLength(24, 25), 0);
    EXPECT_EQ(recordsInLength(50, 25), 2);
    EXPECT_EQ(recordsInLength(74, 25), 2);
    EXPECT_EQ(recordsInLength(-1, 25), 0);
}

} // namespace
} // namespace vantro::records
