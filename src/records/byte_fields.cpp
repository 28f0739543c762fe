/*
 * Reads and writes fields of a record's bytes at given offsets, each getter paired with the putter
 * that reverses it, and trims or upper-cases field text. No function checks bounds itself, so the
 * caller's offset and width must lie inside the span.
 */
#include "records/byte_fields.h"

#include "records/mbf.h"

namespace vantro::records {

std::int16_t getInt16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    const auto low = static_cast<std::uint16_t>(bytes[offset]);
    const auto high = static_cast<std::uint16_t>(bytes[offset + 1]);
    // Low byte first: bytes 0x34 0x12 give 0x1234 (4660), and 0xFF 0xFF give -1 through the
    // unsigned-to-signed cast.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

void putInt16(std::span<std::uint8_t> bytes, std::size_t offset, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    bytes[offset] = static_cast<std::uint8_t>(bits & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>(bits >> 8);
}

float getReal4(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return decodeMbf4(bytes.subspan(offset, 4).data());
}

void putReal4(std::span<std::uint8_t> bytes, std::size_t offset, float value) {
    const auto encoded = encodeMbf4(value);
    std::copy(encoded.begin(), encoded.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

char getChar(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<char>(bytes[offset]);
}

void putChar(std::span<std::uint8_t> bytes, std::size_t offset, char value) {
    bytes[offset] = static_cast<std::uint8_t>(value);
}

std::string getText(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width) {
    const auto field = bytes.subspan(offset, width);
    return std::string(field.begin(), field.end());
}

void putText(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t width,
             std::string_view text) {
    for (std::size_t i = 0; i < width; ++i) {
        // Pads with blanks, not zero bytes: "AB" in width 4 is stored as "AB" followed by two
        // blanks.
        bytes[offset + i] = static_cast<std::uint8_t>(i < text.size() ? text[i] : ' ');
    }
}

bool isBlankOrZeroText(std::string_view text) {
    // A field that mixes blanks and zero bytes counts as filled in.
    return text.find_first_not_of(' ') == std::string_view::npos ||
           text.find_first_not_of('\0') == std::string_view::npos;
}

std::string_view withoutTrailingFill(std::string_view text) {
    // Blanks and zero bytes are trimmed together in any mix, so "AB", a blank, a zero byte and a
    // blank give "AB"; a field of fill only gives an empty view.
    const auto end = text.find_last_not_of(std::string_view(" \0", 2));
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

std::string upperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return result;
}

} // namespace vantro::records
