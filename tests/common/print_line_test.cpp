/*
 * Runs PrintLine against a fake device that keeps each line as a string, checking plain items,
 * tabs, edit masks and continued lines. Each PrintLine builds one line: end closes it on the
 * device, and cont leaves it open for the next PrintLine.
 */
#include "common/print_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantro::common {
namespace {

// Collects finished lines; the line being written is the last entry.
class FakeDevice : public OutputDevice {
  public:
    // Columns count from 1, so an empty line reports column 1. An expected list that ends in an
    // empty string means the last line was ended.
    int column() const override { return static_cast<int>(lines.back().size()) + 1; }
    void write(std::string_view bytes) override { lines.back() += bytes; }
    void endLine() override { lines.emplace_back(); }

    std::vector<std::string> lines{""};
};

using Lines = std::vector<std::string>;

TEST(PrintLine, PlainItems) {
    FakeDevice device;
    PrintLine(device).text("Page").number(1).end();
    PrintLine(device).text("Customer #").number(12.0f).text("not found!!!").end();
    PrintLine(device).number(0.1f).number(0.1).number(-3.5f).cont();
    EXPECT_EQ(device.lines, (Lines{"Page 1 ", "Customer # 12 not found!!!", " .1  .1 -3.5 "}));
}

// tab(5) after ab pads to column 5, and tab(6) at column 6 adds nothing. Past the column, as after
// the 11-character text, tab ends the line and pads the next one to column 10 with nine spaces.
// tab(0) adds nothing.
TEST(PrintLine, TabMovesToAColumnOfThisOrTheNextLine) {
    FakeDevice device;
    PrintLine(device).text("ab").tab(5).text("c").tab(6).text("d").end();
    PrintLine(device).text("eleven char").tab(10).text("x").end();
    PrintLine(device).tab(0).text("y").end();
    EXPECT_EQ(device.lines, (Lines{"ab  cd", "eleven char", "         x", "y", ""}));
}

TEST(PrintLine, MaskSwitchedOnMidLine) {
    FakeDevice device;
    PrintLine(device).text("Cash    ").mask("$$##,###.##").number(1234.5f).end();
    // The mask carries on after a tab, from its start again after the last field.
    PrintLine(device).text("Subtotal").mask("$$##,###.##").number(10.0).tab(21).number(-2.0).end();
    PrintLine(device).mask("\\ \\ ##").text("July").number(4).end();
    PrintLine(device).text("Total").number(3).tab(12).mask("####.##").number(12.5f).end();
    EXPECT_EQ(device.lines, (Lines{"Cash      $1,234.50", "Subtotal     $10.00      -$2.00",
                                   "Jul  4", "Total 3      12.50", ""}));
}

// The second line starts at the mask's first field again, so 8 fills "##/" and 9 fills the last
// "##".
TEST(PrintLine, EachLineStartsTheMaskAfresh) {
    FakeDevice device;
    const EditMask mask("##/##");
    PrintLine(device).mask(mask).number(7).end();
    PrintLine(device).mask(mask).number(8).number(9).end();
    EXPECT_EQ(device.lines, (Lines{" 7/", " 8/ 9", ""}));
}

TEST(PrintLine, ContinuedLineGoesOnWithTheNextOutput) {
    FakeDevice device;
    PrintLine(device).text("A").cont();
    PrintLine(device).text("B").end();
    EXPECT_EQ(device.lines, (Lines{"AB", ""}));
}

} // namespace
} // namespace vantro::common
