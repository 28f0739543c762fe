#include "support/test_support.h"

#include <gtest/gtest.h>

namespace vantro::suite {
namespace {

using testsupport::runVantro;

// The vantro binary's answers to bad command lines: status 1 and "error: ..." last.
TEST(CommandLineTest, BadArgumentsEndWithAnErrorLine) {
    auto machine = testsupport::makeMachineDir();
    auto keys = machine.write("keys.txt", "{Enter}\n{Bogus}");
    std::string dir = machine.path().string();
    struct Case {
        std::vector<std::string> args;
        std::string lastLine;
    };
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
        EXPECT_EQ(result.out.rfind("usage: vantro", 0), 0u);
        EXPECT_NE(result.out.find("vantro run [--machine DIR] [--keys FILE]"), std::string::npos);
        EXPECT_EQ(result.err, "");
    }
}

} // namespace
} // namespace vantro::suite
