#include "support/bytes.h"

namespace vantro::testsupport {

std::span<const std::uint8_t> asBytes(std::string_view text) {
    // char and std::uint8_t may alias each other: the bytes are read as they are.
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::vector<std::uint8_t> toBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::vector<std::uint8_t> toBytes(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string toString(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

} // namespace vantro::testsupport
