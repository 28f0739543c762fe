/*
 * Tests HeadlessBackend, which hands out keys from a parsed script through waitKey and pollKey and
 * writes text snapshots of the attached Screen to an optional stream. A {Snap} step is taken when
 * the program next asks for a key, and finish adds one final snapshot.
 */
#include "platform/headless/headless_backend.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vantro::platform {
namespace {

int countSnapshots(const std::string& text) {
    // Each search resumes one character past the last match, so every header is counted once.
    int count = 0;
    for (auto at = text.find("=== snap "); at != std::string::npos;
         at = text.find("=== snap ", at + 1))
        ++count;
    return count;
}

TEST(HeadlessBackendTest, SnapIsTakenWhenTheProgramAsksForTheNextKey) {
    std::ostringstream snapshots;
    HeadlessBackend backend(parseKeyScript("a{Snap}b"), &snapshots, false);
    Screen screen;
    backend.attach(screen);
    backend.programStarted("KAPRON");

    EXPECT_EQ(backend.waitKey(), "a");
    screen.write("typed a");
    EXPECT_EQ(snapshots.str(), "");
    EXPECT_EQ(backend.waitKey(), "b");
    // The header gives the snapshot number, the name from programStarted, the cursor as row,column
    // (column 8 after the 7 characters of "typed a") and the bell count; the screen rows follow.
    EXPECT_EQ(snapshots.str().substr(0, 60),
              "=== snap 1 KAPRON cursor 1,8 bells 0\ntyped a\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n");

    backend.programStarted("OBRIN");
    EXPECT_THROW(backend.waitKey(), KeysExhausted);
    backend.finish();
    backend.finish(); // the final snapshot is taken once
    EXPECT_EQ(countSnapshots(snapshots.str()), 2);
    EXPECT_NE(snapshots.str().find("=== snap 2 OBRIN cursor 1,8 bells 0\n"), std::string::npos);
}

TEST(HeadlessBackendTest, PollTakesScriptKeysAndReturnsNothingWhenUsedUp) {
    HeadlessBackend backend(parseKeyScript("x{Snap}"), nullptr, false);
    Screen screen;
    backend.attach(screen);
    EXPECT_EQ(backend.pollKey(), "x");
    EXPECT_EQ(backend.pollKey(), std::nullopt);
    EXPECT_EQ(backend.pollKey(), std::nullopt);
    EXPECT_THROW(backend.waitKey(), KeysExhausted);
}

TEST(HeadlessBackendTest, SnapshotsWithAttributes) {
    std::ostringstream snapshots;
    HeadlessBackend backend(parseKeyScript("{Snap}{Snap}"), &snapshots, true);
    Screen screen;
    backend.attach(screen);
    EXPECT_EQ(backend.pollKey(), std::nullopt);
    std::string text = snapshots.str();
    EXPECT_EQ(countSnapshots(text), 2);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 * 76);
}

} // namespace
} // namespace vantro::platform
