#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vantro::platform {

// The PC key for what ncurses read: a KEY_ code when `isKeyCode`, else a character.
// Nothing for keys the PC keyboard has no code for.
std::optional<std::string> pcKeyFor(bool isKeyCode, std::uint32_t value);

// What a key pressed at the terminal asks for: a PC key for the program, or one of
// the terminal's own views. `Other` is a key with neither.
enum class TerminalAction {
    PcKey,
    PageBack,
    PageForward,
    WheelBack,
    WheelForward,
    Hold,
    Resize,
    Other
};

struct TerminalKey {
    TerminalAction action = TerminalAction::Other;
    std::string pcKey; // with PcKey
    bool operator==(const TerminalKey&) const = default;
};

// Key sequences the terminal backend teaches ncurses, with the codes it reads for
// them. No program of the suite uses these keys, and common terminals pass them on.
struct OwnKey {
    const char* sequence;
    std::uint32_t code;
};
std::span<const OwnKey> ownKeys();

// What a key read by ncurses asks for (see pcKeyFor); the codes of ownKeys() and
// Ctrl-S are the terminal's own.
TerminalKey terminalKeyFor(bool isKeyCode, std::uint32_t value);

} // namespace vantro::platform
