/*
 * Runs the format command with a format string and its items and checks the single output line.
 * Missing arguments, an unknown option and items that are not finite numbers must give status 1,
 * no output and an error.
 */
#include "tools/format_command.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vantro::tools {
namespace {

TEST(FormatCommand, WritesOneReportLine) {
    // In the expected lines, an item too wide for its field is printed with a leading %, and an s:
    // prefix marks a text item. Without --double, 1234567.891 comes out as 1234568.00, because it
    // is held as a single-precision float; 1E99 overflows to the largest such value.
    const struct {
        std::vector<std::string> args;
        const char* output;
    } cases[] = {
        {{"####.##", "3.456", "-3.456", "12345.6"}, "   3.46  -3.46%12345.60\n"},
        {{"$$##,###.##", "1234.5"}, "  $1,234.50\n"},
        {{"\\  \\ ##", "s:January", "7"}, "Janu  7\n"},
        {{"", "12", "s:abc", "-3.5"}, " 12 abc-3.5 \n"},
        {{"##########.##", "1234567.891"}, "   1234568.00\n"},
        {{"--double", "##########.##", "1234567.891"}, "   1234567.89\n"},
        {{"--double", "", "0.1"}, " .1 \n"},
        {{"####", "1E99"}, "%340282300000000000000000000000000000000\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runFormatCommand(c.args, out, err), 0);
        EXPECT_EQ(out.str(), c.output);
        EXPECT_EQ(err.str(), "");
    }
}

TEST(FormatCommand, RefusesBadUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {}, {"--double"}, {"####"}, {"--double", "####"}, {"--single", "####", "1"}};
    for (const auto& args : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runFormatCommand(args, out, err), 1);
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find("usage"), std::string::npos);
    }
}

TEST(FormatCommand, RefusesAnItemThatIsNoNumber) {
    const std::vector<std::vector<std::string>> cases = {
        {"####", "nan"}, {"####", "1", "inf"}, {"--double", "##.#", "+infinity"}, {"####", "."}};
    for (const auto& args : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runFormatCommand(args, out, err), 1) << args.back();
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), "error: ITEM \"" + args.back() + "\" is not a number\n");
    }
}

} // namespace
} // namespace vantro::tools
