/*
 * Tests Screen, an 80-column, 25-row text grid with a 1-based cursor. Rows 1 to 24 form a window
 * that scrolls when output runs off row 24. Row 25 stays fixed and is written only by placing the
 * cursor on it. A full row leaves the cursor waiting at column 80 until the next character
 * arrives. Cells keep the colours that were current when they were written, bells are counted
 * without touching the grid, and each row's version number changes only when that row changes.
 */
#include "platform/pc/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace vantro::platform {
namespace {

std::string rowText(const Screen& screen, int row) {
    std::string text;
    for (int column = 1; column <= Screen::kColumns; ++column)
        text += static_cast<char>(screen.cell(row, column).character);
    // Trailing blanks are trimmed. On an all-blank row find_last_not_of gives npos, and npos + 1
    // wraps to 0, so the text is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Writes "row N" on rows 1 to 25.
void labelRows(Screen& screen) {
    for (int row = 1; row <= Screen::kRows; ++row) {
        screen.locate(row, 1);
        screen.write("row " + std::to_string(row));
    }
}

TEST(ScreenTest, FullRowWaitsAtItsEndUntilTheNextCharacter) {
    Screen screen;
    screen.locate(3, 1);
    screen.write(std::string(80, 'x'));
    EXPECT_EQ(screen.cursorRow(), 3);
    EXPECT_EQ(screen.cursorColumn(), 80);
    // The cursor shows column 80 while output waits at 81; the wrap happens only when "y" arrives.
    EXPECT_EQ(screen.outputColumn(), 81);
    EXPECT_EQ(rowText(screen, 4), "");

    screen.write("y");
    EXPECT_EQ(rowText(screen, 4), "y");
    EXPECT_EQ(screen.cursorRow(), 4);
    EXPECT_EQ(screen.cursorColumn(), 2);
}

TEST(ScreenTest, LineEndAfterAFullRowEndsThatRowOnly) {
    Screen screen;
    screen.locate(3, 1);
    screen.write(std::string(80, 'x'));
    screen.endLine();
    EXPECT_EQ(screen.cursorRow(), 4);
    EXPECT_EQ(screen.cursorColumn(), 1);
    screen.write("next");
    EXPECT_EQ(rowText(screen, 4), "next");
}

TEST(ScreenTest, LineEndOnRow24ScrollsTheWindowButNotRow25) {
    Screen screen;
    labelRows(screen);
    screen.locate(24, 10);
    screen.endLine();
    EXPECT_EQ(rowText(screen, 1), "row 2");
    EXPECT_EQ(rowText(screen, 23), "row 24");
    EXPECT_EQ(rowText(screen, 24), "");
    EXPECT_EQ(rowText(screen, 25), "row 25");
    EXPECT_EQ(screen.cursorRow(), 24);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(ScreenTest, WrapPastColumn80OnRow24Scrolls) {
    Screen screen;
    labelRows(screen);
    screen.locate(24, 79);
    // From 24,79, "a" and "b" fill columns 79 and 80 and "c" wraps. Rows 1 to 24 scroll up, so the
    // old row 24 ends in "ab" on row 23 (6 label characters, 72 blanks, then columns 79 and 80),
    // and "c" starts row 24.
    screen.write("abc");
    EXPECT_EQ(rowText(screen, 22), "row 23");
    EXPECT_EQ(rowText(screen, 23), "row 24" + std::string(72, ' ') + "ab");
    EXPECT_EQ(rowText(screen, 24), "c");
    EXPECT_EQ(rowText(screen, 25), "row 25");
}

TEST(ScreenTest, Row25IsWrittenByPlacingTheCursorOnIt) {
    Screen screen;
    screen.locate(25, 75);
    screen.write("12345");
    // Writing up to column 80 of row 25 neither wraps nor scrolls, and the cursor stays at column
    // 80.
    EXPECT_EQ(rowText(screen, 25), std::string(74, ' ') + "12345");
    EXPECT_EQ(screen.cursorRow(), 25);
    EXPECT_EQ(screen.cursorColumn(), 80);
}

TEST(ScreenTest, ControlCodes) {
    struct Case {
        const char* text;
        int row;
        int column;
        const char* row5;
    };
    // Each case starts at 5,11, so "ab" fills columns 11 and 12 and leaves the cursor at 13.
    // Moving right puts "c" at 14, and moving left overwrites "b" at 12. Up and down write "c" on
    // rows 4 and 6, and CR moves to 6,1.
    const Case cases[] = {
        {"ab\x1c"
         "c",
         5, 15, "          ab c"}, // 28: right
        {"ab\x1d"
         "c",
         5, 13, "          ac"}, // 29: left
        {"ab\x1e"
         "c",
         4, 14, "          ab"}, // 30: up
        {"ab\x1f"
         "c",
         6, 14, "          ab"},                   // 31: down
        {"ab\rc", 6, 2, "          ab"},           // 13: line end
        {"a\ab", 5, 13, "          ab"},           // 7: bell, no glyph
        {"\x01\x1b", 5, 13, "          \x01\x1b"}, // other codes are glyphs
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        Screen screen;
        screen.locate(5, 11);
        screen.write(c.text);
        EXPECT_EQ(screen.cursorRow(), c.row);
        EXPECT_EQ(screen.cursorColumn(), c.column);
        EXPECT_EQ(rowText(screen, 5), c.row5);
    }
}

TEST(ScreenTest, BellIsCountedAndLeavesTheScreen) {
    Screen screen;
    auto before = screen.version();
    screen.write("\a\a");
    screen.bell();
    EXPECT_EQ(screen.bellCount(), 3);
    EXPECT_EQ(screen.version(), before);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(ScreenTest, BlankToRowEndWipesTheRestOfTheRowAndLeavesTheCursor) {
    Screen screen;
    labelRows(screen);
    screen.locate(24, 1);
    screen.write(std::string(80, 'x'));
    screen.blankToRowEnd(); // waiting at the end of a full row: nothing left to blank
    EXPECT_EQ(rowText(screen, 24), std::string(80, 'x'));
    screen.locate(5, 3);
    screen.setForeground(15);
    // Blanking uses the current foreground and clears from column 3, leaving "ro", and the cursor
    // stays at 5,3.
    screen.blankToRowEnd();
    EXPECT_EQ(rowText(screen, 5), "ro");
    EXPECT_EQ(screen.cell(5, 80).foreground, 15);
    EXPECT_EQ(rowText(screen, 6), "row 6");
    EXPECT_EQ(screen.cursorRow(), 5);
    EXPECT_EQ(screen.cursorColumn(), 3);
}

TEST(ScreenTest, CellsTakeTheColoursCurrentWhenWritten) {
    Screen screen;
    screen.setForeground(31);
    screen.setBackground(9); // only 0-7 exist: 9 is 1
    screen.write("A");
    screen.setForeground(7);
    screen.setBackground(0);
    screen.write("B");
    EXPECT_EQ(screen.cell(1, 1).foreground, 31);
    EXPECT_EQ(screen.cell(1, 1).background, 1);
    EXPECT_EQ(screen.cell(1, 2).foreground, 7);
    EXPECT_EQ(screen.cell(1, 2).background, 0);

    screen.setBackground(4);
    // Clearing fills every cell with the current background and homes the cursor.
    screen.clear();
    EXPECT_EQ(screen.cell(25, 80).background, 4);
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(ScreenTest, RowVersionsChangeOnlyForRowsThatChanged) {
    Screen screen;
    labelRows(screen);
    auto row25 = screen.rowVersion(25);
    auto row3 = screen.rowVersion(3);
    screen.locate(2, 1);
    screen.write("x");
    EXPECT_EQ(screen.rowVersion(3), row3);
    screen.locate(24, 1);
    screen.endLine(); // scrolls rows 1-24
    EXPECT_NE(screen.rowVersion(3), row3);
    EXPECT_EQ(screen.rowVersion(25), row25);
}

} // namespace
} // namespace vantro::platform
