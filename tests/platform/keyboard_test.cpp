/*
 * Tests Keyboard over a scripted HeadlessBackend. A programmed function key yields its text one
 * key per waitKey or poll call, while unprogrammed keys pass through as their extended codes.
 */
#include "platform/headless/headless_backend.h"
#include "platform/pc/keyboard.h"

#include <gtest/gtest.h>

namespace vantro::platform {
namespace {

HeadlessBackend scriptOf(std::string_view text) {
    return HeadlessBackend(parseKeyScript(text), nullptr, false);
}

TEST(KeyboardTest, ProgrammedFunctionKeyTypesItsTextOneKeyAtATime) {
    auto source = scriptOf("{F1}{F2}x");
    Keyboard keyboard(source);
    keyboard.programFunctionKey(1, "12");
    EXPECT_EQ(keyboard.waitKey(), "1");
    EXPECT_EQ(keyboard.poll(), "2");
    EXPECT_EQ(keyboard.waitKey(), keys::functionKey(2)); // not programmed
    EXPECT_EQ(keyboard.waitKey(), "x");
}

TEST(KeyboardTest, EmptyTextAndResetRestoreTheExtendedCode) {
    auto source = scriptOf("{F3}{F3}{F10}");
    Keyboard keyboard(source);
    keyboard.programFunctionKey(3, "3");
    keyboard.programFunctionKey(10, "0");
    EXPECT_EQ(keyboard.waitKey(), "3");
    keyboard.programFunctionKey(3, "");
    EXPECT_EQ(keyboard.waitKey(), keys::functionKey(3));
    keyboard.resetFunctionKeys();
    // After the reset, F10, which was programmed with "0", gives its two-byte code again: a zero
    // byte, then 'D'.
    EXPECT_EQ(keyboard.waitKey(), std::string({'\0', 'D'}));
}

} // namespace
} // namespace vantro::platform
