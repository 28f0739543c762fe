/*
 * Checks parseRunOptions against argument lists. One case gives no arguments and checks the
 * defaults. Another gives every option, in both the separate-value and the "=" form, and checks
 * each field. A table of bad lists checks that each is refused with a UsageError whose message
 * matches word for word.
 */
#include "suite/run_options.h"

#include <gtest/gtest.h>

namespace vantro::suite {
namespace {

TEST(RunOptionsTest, DefaultsAndEveryOption) {
    // With no arguments every optional field stays empty or false, and the program falls back to
    // OBRIN.
    RunOptions defaults = parseRunOptions({});
    EXPECT_EQ(defaults.machineDir, "store");
    EXPECT_EQ(defaults.program, "OBRIN");
    EXPECT_FALSE(defaults.keysFile || defaults.screenFile || defaults.clock ||
                 defaults.timeoutSeconds || defaults.attributes || defaults.follow);

    // --keys=k.txt exercises the joined form while the other valued options take the next
    // argument; the program name is given in lower case.
    RunOptions all = parseRunOptions({"--machine", "m", "--keys=k.txt", "--screen", "s.txt",
                                      "--attrs", "--clock", "03-04-2024 05:06:07", "--follow",
                                      "--timeout", "2.5", "kapron"});
    EXPECT_EQ(all.machineDir, "m");
    EXPECT_EQ(all.keysFile, "k.txt");
    EXPECT_EQ(all.screenFile, "s.txt");
    EXPECT_TRUE(all.attributes);
    EXPECT_EQ(all.clock, "03-04-2024 05:06:07");
    EXPECT_TRUE(all.follow);
    EXPECT_EQ(all.timeoutSeconds, 2.5);
    // The lower-case "kapron" comes back upper-cased.
    EXPECT_EQ(all.program, "KAPRON");
}

TEST(RunOptionsTest, BadArguments) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The clock cases cover both a wrong layout and a date that does not exist, February 30;
    // --screen alone is refused because it needs --keys.
    const Case cases[] = {
        {{"--keys"}, "--keys needs a value"},
        {{"--bogus"}, "unknown option --bogus"},
        {{"--attrs=yes"}, "--attrs takes no value"},
        {{"--timeout", "soon"}, "--timeout needs a number of seconds, not \"soon\""},
        {{"--timeout", "-1"}, "--timeout needs a number of seconds, not \"-1\""},
        {{"--clock", "2024-01-01"}, "--clock needs \"MM-DD-YYYY HH:MM:SS\", not \"2024-01-01\""},
        {{"--clock", "02-30-2024 10:00:00"},
         "--clock needs \"MM-DD-YYYY HH:MM:SS\", not \"02-30-2024 10:00:00\""},
        {{"KAPRON", "MELVOR"}, "one program only, not KAPRON and MELVOR"},
        {{"--screen", "s.txt"}, "--screen needs --keys: snapshots are taken in headless runs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Reaching ADD_FAILURE means the arguments were accepted; a UsageError instead has its
        // message compared with the expected text.
        try {
            parseRunOptions(c.args);
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

} // namespace
} // namespace vantro::suite
