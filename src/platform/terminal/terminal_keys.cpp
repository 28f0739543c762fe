#include "platform/terminal/terminal_keys.h"

#include "platform/core/cp437.h"
#include "platform/pc/keyboard.h"

#include <curses.h>

#include <array>

namespace vantro::platform {
namespace {

// Far above the codes ncurses gives to keys of its own.
constexpr std::uint32_t kPageBackCode = 0x7100;
constexpr std::uint32_t kPageForwardCode = 0x7101;
constexpr std::uint32_t kPauseCode = 0x7102;
constexpr std::uint32_t kCtrlS = 19;

// Alt+PgUp and Alt+PgDn as xterm-like terminals send them, and as terminals that send
// Alt as a leading Escape do. Most terminals keep the Pause key to themselves; those
// that report every key send this for it.
constexpr std::array<OwnKey, 5> kOwnKeys{{
    {"\x1b[5;3~", kPageBackCode},
    {"\x1b\x1b[5~", kPageBackCode},
    {"\x1b[6;3~", kPageForwardCode},
    {"\x1b\x1b[6~", kPageForwardCode},
    {"\x1b[57362u", kPauseCode},
}};

std::string extended(char scanCode) {
    return std::string{'\0', scanCode};
}

std::optional<std::string> forKeyCode(std::uint32_t code) {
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

std::span<const OwnKey> ownKeys() {
    return kOwnKeys;
}

TerminalKey terminalKeyFor(bool isKeyCode, std::uint32_t value) {
    if (isKeyCode) {
        switch (value) {
        case kPageBackCode:
            return {TerminalAction::PageBack, {}};
        case kPageForwardCode:
            return {TerminalAction::PageForward, {}};
        case kPauseCode:
            return {TerminalAction::Hold, {}};
        case KEY_RESIZE:
            return {TerminalAction::Resize, {}};
        default:
            break;
        }
    } else if (value == kCtrlS) {
        return {TerminalAction::Hold, {}};
    }
    if (auto key = pcKeyFor(isKeyCode, value)) return {TerminalAction::PcKey, *key};
    return {};
}

std::optional<std::string> pcKeyFor(bool isKeyCode, std::uint32_t value) {
    if (isKeyCode) return forKeyCode(value);
    // Terminals send LF or CR for Enter and DEL or BS for Backspace.
    if (value == '\r' || value == '\n') return std::string(1, keys::kEnter);
    if (value == 127 || value == 8) return std::string(1, keys::kBackspace);
    auto byte = cp437::fromUnicode(static_cast<char32_t>(value));
    if (!byte) return std::nullopt;
    return std::string(1, static_cast<char>(*byte));
}

} // namespace vantro::platform
