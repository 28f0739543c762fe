/*
 * Tests how curses input is turned into keys. pcKeyFor takes a flag telling whether the value is a
 * curses key code or a character, and returns the PC keyboard bytes, or nullopt when there is no
 * PC key. terminalKeyFor keeps some keys for the terminal itself, such as hold, resize and the
 * ownKeys list. It passes the rest on as PC keys, and a key with no PC key becomes Other.
 */
#include "platform/terminal/terminal_keys.h"

#include "platform/pc/keyboard.h"

#include <curses.h>
#include <gtest/gtest.h>

namespace vantro::platform {
namespace {

TEST(TerminalKeysTest, TerminalKeysBecomePcKeys) {
    struct Case {
        bool isKeyCode;
        std::uint32_t value;
        std::optional<std::string> key;
    };
    // Function and navigation keys become two bytes starting with NUL; both Enter and newline give
    // a carriage return, and both 127 and 8 give backspace. A character with no byte in the
    // keyboard's set gives nullopt.
    const Case cases[] = {
        {true, KEY_UP, keys::kUp},
        {true, KEY_DOWN, keys::kDown},
        {true, KEY_LEFT, keys::kLeft},
        {true, KEY_RIGHT, keys::kRight},
        {true, static_cast<std::uint32_t>(KEY_F(1)), std::string({'\0', ';'})},
        {true, static_cast<std::uint32_t>(KEY_F(10)), std::string({'\0', 'D'})},
        {true, KEY_ENTER, "\r"},
        {true, KEY_BACKSPACE, "\b"},
        {true, KEY_HOME, std::string({'\0', 'G'})},
        {true, KEY_MOUSE, std::nullopt},
        {false, '\r', "\r"},
        {false, '\n', "\r"},
        {false, 127, "\b"},
        {false, 8, "\b"},
        {false, 27, "\x1b"},
        {false, '\t', "\t"},
        {false, 'a', "a"},
        {false, U'é', "\x82"},
        {false, U'€', std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.isKeyCode << " " << c.value);
        EXPECT_EQ(pcKeyFor(c.isKeyCode, c.value), c.key);
    }
}

TEST(TerminalKeysTest, SomeKeysAreTheTerminalsOwn) {
    // Each key the terminal claims for itself must never reach the program as a PC key.
    for (const OwnKey& key : ownKeys()) {
        SCOPED_TRACE(key.sequence + 1);
        EXPECT_NE(terminalKeyFor(true, key.code).action, TerminalAction::PcKey);
    }
    struct Case {
        bool isKeyCode;
        std::uint32_t value;
        TerminalKey key;
    };
    // Ctrl-S holds output, and plain page-up still goes to the program. A key pcKeyFor cannot map
    // comes back as Other rather than as nothing.
    const Case cases[] = {
        {false, 19, {TerminalAction::Hold, {}}}, // Ctrl-S
        {true, KEY_RESIZE, {TerminalAction::Resize, {}}},
        {true, KEY_PPAGE, {TerminalAction::PcKey, std::string({'\0', 'I'})}},
        {false, 'a', {TerminalAction::PcKey, "a"}},
        {true, KEY_MOUSE, {TerminalAction::Other, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.isKeyCode << " " << c.value);
        EXPECT_EQ(terminalKeyFor(c.isKeyCode, c.value), c.key);
    }
}

} // namespace
} // namespace vantro::platform
