#include "platform/pc/clock.h"
#include "support/host_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vantro::platform {
namespace {

TEST(Clock, ASetDateHoldsForTheNextClockOfTheMachine) {
    testsupport::TempDir dir;
    Clock clock(dir.path());
    ASSERT_TRUE(clock.setDate(3, 15, 1986).value);
    EXPECT_EQ(Clock(dir.path()).dateText(), "03-15-1986");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "clock.offset.new"));
}

// A setting the clock cannot keep is a disk error of the program that set it, and the
// clock stays as it was: no program tells the operator a date no later run will see.
TEST(Clock, AnOffsetThatCannotBeSavedIsADiskErrorAndLeavesTheClockAsItWas) {
    testsupport::TempDir dir;
    Clock clock(dir.path());
    ASSERT_TRUE(clock.setDate(3, 15, 1986).value);
    const std::string saved = testsupport::readFile(dir.path() / Clock::kOffsetFile);
    // Nothing can be written where the new offset would go.
    std::filesystem::create_directory(dir.path() / "clock.offset.new");
    for (const Result<bool>& set : {clock.setDate(7, 4, 2001), clock.setTime(1, 2, 3)}) {
        EXPECT_EQ(set.error, kReadWriteFailure);
        EXPECT_EQ(clock.dateText(), "03-15-1986");
        EXPECT_EQ(testsupport::readFile(dir.path() / Clock::kOffsetFile), saved);
        EXPECT_EQ(Clock(dir.path()).dateText(), "03-15-1986");
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "clock.offset.new"));
}

} // namespace
} // namespace vantro::platform
