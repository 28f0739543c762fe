/*
 * Turns what ncurses reads into the key strings the PC keyboard model uses. Curses key codes go
 * through function, arrow and editing keys, and plain characters through Enter and Backspace
 * aliases, then a CP437 lookup. Anything unmapped yields nothing.
 */
#include "platform/terminal_keys.h"

#include "platform/cp437.h"
#include "platform/keyboard.h"

#include <curses.h>

namespace vantro::platform {
namespace {

std::string extended(char scanCode) {
    // A zero byte then the scan code, so Home yields the two bytes 0 and 'G'.
    return std::string{'\0', scanCode};
}

std::optional<std::string> forKeyCode(std::uint32_t code) {
    // Only F1 to F10 are mapped; higher function keys fall through the switch and yield nothing.
    for (int n = 1; n <= 10; ++n)
        if (code == static_cast<std::uint32_t>(KEY_F(n))) return keys::functionKey(n);
    switch (code) {
    case KEY_UP:
        return keys::kUp;
    case KEY_DOWN:
        return keys::kDown;
    case KEY_LEFT:
        return keys::kLeft;
    case KEY_RIGHT:
        return keys::kRight;
    case KEY_HOME:
        return extended('G');
    case KEY_END:
        return extended('O');
    case KEY_PPAGE:
        return extended('I');
    case KEY_NPAGE:
        return extended('Q');
    case KEY_IC:
        return extended('R');
    case KEY_DC:
        return extended('S');
    case KEY_ENTER:
        return std::string(1, keys::kEnter);
    case KEY_BACKSPACE:
        return std::string(1, keys::kBackspace);
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> pcKeyFor(bool isKeyCode, std::uint32_t value) {
    if (isKeyCode) return forKeyCode(value);
    // Terminals send LF or CR for Enter and DEL or BS for Backspace.
    if (value == '\r' || value == '\n') return std::string(1, keys::kEnter);
    if (value == 127 || value == 8) return std::string(1, keys::kBackspace);
    // Other characters need a CP437 byte; one with none yields no key.
    auto byte = cp437::fromUnicode(static_cast<char32_t>(value));
    if (!byte) return std::nullopt;
    return std::string(1, static_cast<char>(*byte));
}

} // namespace vantro::platform
