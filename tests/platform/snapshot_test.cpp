/*
 * Checks how snapshotText turns a Screen into text: a header line with the snapshot number, name,
 * cursor and bell count, then one line per row with trailing blanks dropped and each byte shown as
 * its code page 437 glyph. With the last argument true, a block of foreground rows and a block of
 * background rows follow.
 */
#include "platform/headless/snapshot.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace vantro::platform {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(SnapshotTest, HeaderAndRowsWithoutTrailingBlanks) {
    Screen screen;
    screen.locate(2, 3);
    screen.write("HELLO   ");
    screen.locate(25, 80);
    screen.write("Z");
    screen.locate(16, 29);
    screen.bell();
    auto lines = linesOf(snapshotText(screen, 2, "KAPRON", false));
    // One header line plus the 25 rows; row 1 holds nothing, so it comes out empty.
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[0], "=== snap 2 KAPRON cursor 16,29 bells 1");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "  HELLO");
    // Only trailing blanks are dropped, so the 79 leading spaces before Z on row 25 stay.
    EXPECT_EQ(lines[25], std::string(79, ' ') + "Z");
}

TEST(SnapshotTest, BytesShowAsTheirCodePage437Glyphs) {
    Screen screen;
    using namespace std::string_literals;
    screen.write("\x00|\x01\x02\x03|\x1b|\x7f|\x82\x9c\xb0\xc9\xcd\xdb\xe1\xfe|\xff"s);
    auto lines = linesOf(snapshotText(screen, 1, "ZORBEL", false));
    EXPECT_EQ(lines[1], " |☺☻♥|←|⌂|é£░╔═█ß■|\u00a0");
}

TEST(SnapshotTest, AttributesAddForegroundAndBackgroundRows) {
    Screen screen;
    screen.setBackground(1);
    screen.clear();
    screen.setForeground(31);
    screen.write("A");
    screen.setForeground(10);
    screen.setBackground(7);
    screen.write("B");
    auto lines = linesOf(snapshotText(screen, 3, "MELVOR", true));
    // The header plus three blocks of 25 rows: characters, foregrounds, backgrounds.
    ASSERT_EQ(lines.size(), 76u);
    EXPECT_EQ(lines[26], "va" + std::string(78, '7'));
    EXPECT_EQ(lines[50], std::string(80, '7'));
    EXPECT_EQ(lines[51], "17" + std::string(78, '1'));
    EXPECT_EQ(lines[75], std::string(80, '1'));
}

} // namespace
} // namespace vantro::platform
