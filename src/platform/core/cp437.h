#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The PC's character set (code page 437) and its Unicode glyphs.
namespace vantro::platform::cp437 {

// The glyph the PC shows for a byte: 1-31 and 127 have pictures, 0 shows as a blank.
char32_t toUnicode(std::uint8_t byte);

// The byte that shows as `glyph`; ASCII stands for itself. Nothing when the PC has none.
std::optional<std::uint8_t> fromUnicode(char32_t glyph);

// Appends the glyph of `byte` in UTF-8.
void appendUtf8(std::string& out, std::uint8_t byte);

} // namespace vantro::platform::cp437
