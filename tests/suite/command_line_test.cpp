/*
 * Runs the vantro binary through runVantro and checks its answers: exit status 1 with an error
 * line last on standard error for bad command lines, help on standard output with status 0, help
 * and errors for a single command, and the bash completion script it prints.
 */
#include "support/run_vantro.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

namespace vantro::suite {
namespace {

using testsupport::runVantro;

// The vantro binary's answers to bad command lines: status 1 and "error: ..." last.
TEST(CommandLineTest, BadArgumentsEndWithAnErrorLine) {
    auto machine = testsupport::makeMachineDir();
    // The {Bogus} key sits on the script's second line, which its error names; the other cases
    // that need a script reuse this file.
    auto keys = machine.write("keys.txt", "{Enter}\n{Bogus}");
    std::string dir = machine.path().string();
    struct Case {
        std::vector<std::string> args;
        std::string lastLine;
    };
    // Each case fails at one step: the command, an option's value, the machine directory, the
    // program name, the script's content, the script file, and last the terminal a run without
    // --keys needs, which the child started here does not get.
    const Case cases[] = {
        {{}, "error: no command given"},
        {{"launch"}, "error: unknown command launch (see vantro --help)"},
        {{"run", "--machine"}, "error: --machine needs a value (see vantro --help)"},
        {{"run", "--machine", dir + "/none", "--keys", keys.string()},
         "error: no machine directory " + dir + "/none (vantro setup DIR makes one)"},
        {{"run", "--machine", dir, "--keys", keys.string(), "NOSUCH"}, "error: no program NOSUCH"},
        {{"run", "--machine", dir, "--keys", keys.string()},
         "error: " + keys.string() + " line 2: unknown key {Bogus}"},
        {{"run", "--machine", dir, "--keys", dir + "/none.txt"},
         "error: cannot read the key script " + dir + "/none.txt"},
        {{"run", "--machine", dir}, "error: not a terminal; give --keys FILE to run headless"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastLine);
        auto result = runVantro(c.args);
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_EQ(result.lastErrorLine(), c.lastLine);
    }
}

TEST(CommandLineTest, HelpGoesToStandardOutput) {
    for (const char* help : {"--help", "-h"}) {
        auto result = runVantro({help});
        EXPECT_EQ(result.exitStatus, 0);
        // rfind from position 0 can only match at the start, so the result is 0 only when the
        // output begins with the usage line.
        EXPECT_EQ(result.out.rfind("usage: vantro", 0), 0u);
        EXPECT_NE(result.out.find("vantro run [--machine DIR] [--keys FILE]"), std::string::npos);
        // Help writes nothing to standard error.
        EXPECT_EQ(result.err, "");
    }
}

TEST(CommandLineTest, EveryCommandHasItsHelpAndTheProgramItsVersion) {
    auto version = runVantro({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    // "vantro " is seven characters, so a size above nine asks for at least three more characters
    // after it.
    EXPECT_TRUE(version.out.starts_with("vantro ") && version.out.size() > 9) << version.out;
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"help", "check"}, {"check", "--help"}, {"check", "-h", "--repair"}}) {
        // All three spellings, -h ahead of --repair included, must print the same check usage;
        // args[1] names the failing case.
        auto help = runVantro(args);
        EXPECT_EQ(help.exitStatus, 0) << args[1];
        EXPECT_TRUE(help.out.starts_with("usage: vantro check [--machine DIR] [--repair]\n"))
            << help.out;
        EXPECT_NE(help.out.find("--repair "), std::string::npos);
    }
    auto unknown = runVantro({"help", "nosuch"});
    EXPECT_EQ(unknown.exitStatus, 1);
    // An unknown command named to help fails just like an unknown command given alone.
    EXPECT_EQ(unknown.lastErrorLine(), "error: unknown command nosuch (see vantro --help)");
    auto bad = runVantro({"check", "--machine"});
    EXPECT_EQ(bad.exitStatus, 1);
    // Inside a command, a bad option ends with that command's usage after a semicolon rather than
    // a pointer to vantro --help.
    EXPECT_EQ(bad.lastErrorLine(),
              "error: --machine needs a value; usage: vantro check [--machine DIR] [--repair]");
}

// The completion script, sourced in bash, completes what the command tables hold.
TEST(CommandLineTest, BashCompletionOffersCommandsOptionsAndPrograms) {
    auto script = runVantro({"completion"});
    ASSERT_EQ(script.exitStatus, 0);
    auto machine = testsupport::makeMachineDir();
    auto file = machine.write("vantro.bash", script.out);
    const struct {
        const char* words;
        const char* offered;
    } cases[] = {
        {"vantro ch", "check"},
        {"vantro print-pdf --j", "--job"},
        {"vantro run --machine=x --fo", "--follow"},
        {"vantro run kap", "KAPRON"},
        {"vantro help se", "setup"},
    };
    for (const auto& c : cases) {
        // The probe sources the printed script, sets COMP_WORDS to the typed words and COMP_CWORD
        // to the index of the last one, calls _vantro and prints COMPREPLY joined by blanks.
        auto probe =
            machine.write("probe.sh", "source '" + file.string() + "'\nCOMP_WORDS=(" + c.words +
                                          ")\nCOMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                                          "_vantro\necho \"${COMPREPLY[*]}\"\n");
        FILE* pipe = popen(("bash '" + probe.string() + "'").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::array<char, 256> line{};
        // Only the first line is read; since it must equal the one expected word plus a newline,
        // exactly one offer may come back.
        const bool read = std::fgets(line.data(), static_cast<int>(line.size()), pipe) != nullptr;
        // pclose gives bash's wait status; 0 means bash exited normally with status 0.
        EXPECT_EQ(pclose(pipe), 0) << c.words;
        EXPECT_TRUE(read) << c.words;
        EXPECT_EQ(std::string(line.data()), std::string(c.offered) + "\n") << c.words;
    }
}

} // namespace
} // namespace vantro::suite
