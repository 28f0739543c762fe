/*
 * Tests the argument reader and the help text against one small command spec that has a valued
 * option, a flag and an optional operand. The cases cover both forms of a value, which words count
 * as operands, the message each UsageError carries, and how a long synopsis wraps.
 */
#include "tools/arguments.h"

#include <gtest/gtest.h>

namespace vantro::tools {
namespace {

// An empty value name makes --repair a flag, which is why "--repair=yes" is refused below.
constexpr OptionSpec kOptions[] = {
    {"--machine", "DIR", "the machine directory"},
    {"--repair", "", "mends"},
};
const CommandSpec kCommand{.name = "check", .operands = "[FILE]", .options = kOptions};

TEST(Arguments, ReadsBothValueFormsFlagsOperandsAndHelp) {
    // "-12.5" and a lone "-" are operands, and every word after "--" is an operand even when it
    // reads like an option.
    const Arguments a = readArguments(
        {"--machine", "one", "-12.5", "--repair", "--machine=two", "-", "--", "--repair"},
        kCommand);
    EXPECT_EQ(a.value("--machine"), "two"); // the last one given counts
    EXPECT_TRUE(a.has("--repair"));
    EXPECT_EQ(a.operands(), (std::vector<std::string>{"-12.5", "-", "--repair"}));
    EXPECT_FALSE(a.helpAsked());
    // A valued option takes the next word as its value even when that word looks like an option.
    EXPECT_EQ(readArguments({"--machine", "--repair"}, kCommand).value("--machine"), "--repair");
    // "--machine=" gives an empty value, not an error.
    EXPECT_EQ(readArguments({"--machine="}, kCommand).value("--machine"), "");
    // -h and --help ask for help even after an operand.
    for (const char* help : {"-h", "--help"})
        EXPECT_TRUE(readArguments({"x", help}, kCommand).helpAsked()) << help;
}

TEST(Arguments, RefusesWhatTheCommandDoesNotTake) {
    const struct {
        std::vector<std::string> words;
        const char* message;
    } cases[] = {
        {{"--machine"}, "--machine needs a value"},
        {{"--repair=yes"}, "--repair takes no value"},
        {{"--bogus"}, "unknown option --bogus"},
        {{"--bogus=1"}, "unknown option --bogus"},
        {{"-x"}, "unknown option -x"},
    };
    for (const auto& c : cases) {
        try {
            readArguments(c.words, kCommand);
            ADD_FAILURE() << c.message << ": accepted";
        } catch (const UsageError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(Arguments, HelpShowsTheWrappedUsageAndEveryOption) {
    const std::string help = commandHelp(kCommand);
    EXPECT_TRUE(help.starts_with("usage: vantro check [--machine DIR] [--repair] [FILE]\n"))
        << help;
    EXPECT_NE(help.find("  --machine DIR       the machine directory\n"), std::string::npos);
    const OptionSpec many[] = {{"--first-long-option", "VALUE", ""},
                               {"--second-long-option", "VALUE", ""},
                               {"--third-long-option", "VALUE", ""}};
    // The break falls between bracketed options, never inside one, and continuation lines are
    // indented by 20 spaces.
    const std::string wrapped = wrappedSynopsis(CommandSpec{.name = "setup", .options = many}, 14);
    EXPECT_EQ(wrapped, "setup [--first-long-option VALUE] [--second-long-option VALUE]\n"
                       "                    [--third-long-option VALUE]");
}

} // namespace
} // namespace vantro::tools
