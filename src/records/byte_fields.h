#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The encodings of the record files, one routine per rule: 2-byte little-endian
// signed integers, 4-byte Microsoft Binary Format reals, one-byte characters and
// fixed-width texts filled with blanks on the right.
namespace vantro::records {

// A record's bytes at their full length: a short read is completed with zero bytes
// (as a read beyond the end of a file gives), extra bytes are dropped.
template <std::size_t N>
std::array<std::uint8_t, N> fixedRecord(std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, N> record{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), N), record.begin());
    return record;
}

std::int16_t getInt16(std::span<const std::uint8_t> bytes, std::size_t offset);
void putInt16(std::span<std::uint8_t> bytes, std::size_t offset, std::int16_t value);

float getReal4(std::span<const std::uint8_t> bytes, std::size_t offset);
// A value that overflows is stored as the largest of its sign (records/mbf.h).
void putReal4(std::span<std::uint8_t> bytes, std::size_t offset, float value);

char getChar(std::span<const std::uint8_t> bytes, std::size_t offset);
void putChar(std::span<std::uint8_t> bytes, std::size_t offset, char value);

// The whole field, trailing blanks and zero bytes included.
std::string getText(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width);
// Left-aligned and blank-filled; a longer text is cut to the width.
void putText(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t width,
             std::string_view text);

// A field that was never filled in: all blanks, or all zero bytes (an empty text too).
bool isBlankOrZeroText(std::string_view text);

// A field's text without its trailing blanks and zero bytes: what was typed into it.
std::string_view withoutTrailingFill(std::string_view text);
// The letters a to z as capitals, every other character as it is.
std::string upperCase(std::string_view text);

} // namespace vantro::records
