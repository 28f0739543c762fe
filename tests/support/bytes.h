#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Tests keep file contents in std::string; the record layer reads and writes bytes.
namespace vantro::testsupport {

// A view of the text's bytes, as long as the text lives.
std::span<const std::uint8_t> asBytes(std::string_view text);
// A copy of the text's bytes.
std::vector<std::uint8_t> toBytes(std::string_view text);
// A copy of the bytes, for example an encoded record, to compare with a vector.
std::vector<std::uint8_t> toBytes(std::span<const std::uint8_t> bytes);
// The bytes as a string, for example an encoded record.
std::string toString(std::span<const std::uint8_t> bytes);

} // namespace vantro::testsupport
