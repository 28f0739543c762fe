#include "platform/pc/clock.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace vantro::platform {
namespace {

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Clock, ASetDateHoldsForTheNextClockOfTheMachine) {
    testsupport::TempDir dir;
    Clock clock(dir.path());
    ASSERT_TRUE(clock.setDate(3, 15, 1986));
    EXPECT_EQ(Clock(dir.path()).dateText(), "03-15-1986");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "clock.offset.new"));
}

TEST(Clock, AnOffsetThatCannotBeSavedLeavesTheOldOneWhole) {
    testsupport::TempDir dir;
    Clock clock(dir.path());
    ASSERT_TRUE(clock.setDate(3, 15, 1986));
    const std::string saved = readText(dir.path() / Clock::kOffsetFile);
    // Nothing can be written where the new offset would go.
    std::filesystem::create_directory(dir.path() / "clock.offset.new");
    ASSERT_TRUE(clock.setDate(7, 4, 2001));
    EXPECT_EQ(clock.dateText(), "07-04-2001");
    EXPECT_EQ(readText(dir.path() / Clock::kOffsetFile), saved);
    EXPECT_EQ(Clock(dir.path()).dateText(), "03-15-1986");
}

} // namespace
} // namespace vantro::platform
