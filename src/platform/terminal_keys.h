#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vantro::platform {

// The PC key for what ncurses read: a KEY_ code when `isKeyCode`, else a character.
// Nothing for keys the PC keyboard has no code for.
std::optional<std::string> pcKeyFor(bool isKeyCode, std::uint32_t value);

} // namespace vantro::platform
