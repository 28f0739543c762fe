/*
 * Drives runPrograms directly, as a headless run from a key script does, with three small programs
 * registered in the fixture: ASKER echoes keys until Enter, LOOPER polls until a key comes,
 * SLEEPER never reads one. Each test adjusts RunOptions, writes the key script through run() and
 * checks the exit status, the lines written to err and the snapshots in screen.txt. The cases
 * cover snapshots, ending outcomes, errors found before the program starts and the time limit.
 */
#include "suite/run_command.h"

#include "common/transfer.h"
#include "support/host_files.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace vantro::suite {
namespace {

using platform::Machine;
using testsupport::readFile;

// A headless run from files, as `vantro run --keys` does it, with tiny programs.
class RunCommandTest : public testing::Test {
  protected:
    RunCommandTest() {
        programs.registerProgram(
            "ASKER",
            [](Machine& m) {
                m.screen.write("Name? ");
                std::string name;
                // Enter comes as a carriage return, which ends the name and is not echoed.
                for (std::string key; (key = m.keyboard.waitKey()) != "\r";) {
                    m.screen.write(key);
                    name += key;
                }
                // This bell is what the final snapshot counts as bells 1.
                m.screen.write("\a");
                // Both endings leave by exception: ProgramStart names a next program, ProgramEnd
                // gives the outcome line ended: exit.
                if (name == "menu") throw common::ProgramStart{"GASTOL"};
                throw common::ProgramEnd{};
            },
            false);
        programs.registerProgram(
            "LOOPER",
            [](Machine& m) {
                m.screen.write("looping");
                // poll does not wait, so with an empty script only the time limit ends this loop.
                while (!m.keyboard.poll())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            },
            false);
        // Never reads a key again, so it cannot notice a request to stop.
        programs.registerProgram(
            "SLEEPER",
            [](Machine& m) {
                m.screen.write("sleeping");
                for (;;)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            },
            false);
        // Each test gets a fresh machine directory, with this script, screen file and ASKER as
        // defaults it may change.
        options.machineDir = dir.path();
        options.keysFile = dir.path() / "keys.txt";
        options.screenFile = dir.path() / "screen.txt";
        options.program = "ASKER";
    }

    static void writeTo(const RunOptions& o, const char* name, const std::string& text) {
        testsupport::writeFile(o.machineDir / name, text);
    }

    int run(const std::string& keys) {
        dir.write("keys.txt", keys);
        // The script is rewritten before each call, so a case loop can run again with other keys.
        return runPrograms(options, programs, err);
    }

    testsupport::TempDir dir = testsupport::makeMachineDir();
    ProgramRegistry programs;
    RunOptions options;
    std::ostringstream err;
};

TEST_F(RunCommandTest, SnapshotsAtEachSnapAndAtTheEnd) {
    options.attributes = true;
    // The newline in the script adds no key: ASKER sees a and b, the snapshot, then c and Enter.
    EXPECT_EQ(run("ab{Snap}\nc{Enter}"), 0);
    EXPECT_EQ(err.str(), "ended: exit\n");
    std::string screens = readFile(dir.path() / "screen.txt");
    // The header's newline is at offset 35, so searching from 40 cuts after the first screen row;
    // Name? ab is eight characters, which puts the cursor at row 1, column 9.
    EXPECT_EQ(screens.substr(0, screens.find('\n', 40) + 1),
              "=== snap 1 ASKER cursor 1,9 bells 0\nName? ab\n");
    EXPECT_NE(screens.find("=== snap 2 ASKER cursor 1,10 bells 1\nName? abc\n"), std::string::npos);
    // Two snapshots, the one at {Snap} and the one at the end, each 76 lines long with attributes
    // on.
    EXPECT_EQ(std::count(screens.begin(), screens.end(), '\n'), 2 * 76);
}

TEST_F(RunCommandTest, OutcomeLinesAndExitStatuses) {
    struct Case {
        const char* keys;
        bool follow;
        int status;
        const char* outcome;
    };
    const Case cases[] = {
        {"x{Enter}", false, 0, "ended: exit\n"},
        {"menu{Enter}", false, 0, "ended: start GASTOL\n"},
        {"menu{Enter}", true, 1, "error: no program GASTOL\n"}, // no stand-in here
        {"abc", false, 3, "ended: waiting for a key in ASKER\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // err is cleared so each case checks only its own outcome line.
        err.str("");
        options.follow = c.follow;
        EXPECT_EQ(run(c.keys), c.status);
        EXPECT_EQ(err.str(), c.outcome);
    }
}

TEST_F(RunCommandTest, ErrorsBeforeTheRun) {
    struct Case {
        const char* what;
        std::function<void(RunOptions&)> change;
        std::string message;
    };
    const Case cases[] = {
        {"no machine", [](RunOptions& o) { o.machineDir /= "none"; },
         "error: no machine directory " + (dir.path() / "none").string() +
             " (vantro setup DIR makes one)\n"},
        {"no program", [](RunOptions& o) { o.program = "NOPE"; }, "error: no program NOPE\n"},
        {"no script", [](RunOptions& o) { o.keysFile = o.machineDir / "missing.txt"; },
         "error: cannot read the key script " + (dir.path() / "missing.txt").string() + "\n"},
        {"screen file in a missing folder",
         [](RunOptions& o) { o.screenFile = o.machineDir / "no/screen.txt"; },
         "error: cannot write " + (dir.path() / "no/screen.txt").string() + "\n"},
        {"a key script without end", [](RunOptions& o) { o.keysFile = "/dev/zero"; },
         "error: the key script /dev/zero is larger than 4 MB\n"},
        {"a bad machine.conf value",
         [](RunOptions& o) {
             writeTo(o, "machine.conf", "printer = ready\ndrive-C-free = lots\n");
         },
         "error: " + dir.path().string() +
             "/machine.conf line 2: drive-C-free = \"lots\": must be a whole number of bytes "
             "from 0 to 9223372036854775807\n"},
        {"a clock offset that is no number",
         [](RunOptions& o) { writeTo(o, "clock.offset", "12x\n"); },
         "error: " + (dir.path() / "clock.offset").string() +
             ": \"12x\" is not a whole number of seconds (remove it to use the host clock)\n"},
        // Far beyond the clock's years, where adding it to the time would overflow.
        {"a clock offset beyond 2099",
         [](RunOptions& o) { writeTo(o, "clock.offset", "9223372036854775000\n"); },
         "error: " + (dir.path() / "clock.offset").string() +
             ": 9223372036854775000 seconds move the clock outside the years 1980 to 2099 "
             "(remove it to use the host clock)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // options are restored and both written files removed after each case, so one case's
        // change cannot cause the next case's error.
        RunOptions saved = options;
        c.change(options);
        err.str("");
        EXPECT_EQ(run("x"), 1);
        EXPECT_EQ(err.str(), c.message);
        options = saved;
        std::filesystem::remove(dir.path() / "machine.conf");
        std::filesystem::remove(dir.path() / "clock.offset");
    }
}

TEST_F(RunCommandTest, MalformedScriptNamesFileAndLine) {
    EXPECT_EQ(run("ok\n{Nope}"), 1);
    EXPECT_EQ(err.str(),
              "error: " + (dir.path() / "keys.txt").string() + " line 2: unknown key {Nope}\n");
}

TEST_F(RunCommandTest, BadMachineConfIsAnError) {
    // The error lists every printer value the file accepts.
    dir.write("machine.conf", "printer = on fire\n");
    EXPECT_EQ(run("x"), 1);
    EXPECT_EQ(err.str(), "error: " + dir.path().string() +
                             "/machine.conf line 1: printer = \"on fire\": must be ready, absent, "
                             "not-ready, busy, paper-out, timeout or fault\n");
}

using RunCommandDeathTest = RunCommandTest;

// The time limit ends the run on the program's own thread: the watchdog only asks, so
// the screen and the backend are never touched from two threads.
TEST_F(RunCommandTest, TimeoutEndsTheRunOnItsOwnThreadWithTheLastSnapshot) {
    options.program = "LOOPER";
    options.timeoutSeconds = 0.2;
    // The empty script leaves LOOPER polling until the 0.2-second limit gives status 4; the final
    // snapshot still follows: its header, the row looping with the cursor after its seven
    // characters, and 24 blank rows.
    EXPECT_EQ(run(""), 4);
    EXPECT_EQ(err.str(), "ended: timeout in LOOPER\n");
    EXPECT_EQ(readFile(dir.path() / "screen.txt"),
              "=== snap 1 LOOPER cursor 1,8 bells 0\nlooping\n" + std::string(24, '\n'));
}

TEST_F(RunCommandDeathTest, TimeoutEndsARunStuckWhereItReadsNoKey) {
    options.program = "SLEEPER";
    options.timeoutSeconds = 0.2;
    dir.write("keys.txt", "");
    // SLEEPER cannot be stopped on its own thread, so here the process itself has to exit with
    // status 4; EXPECT_EXIT runs it in a child and checks that the timeout line is the last text
    // on standard error.
    EXPECT_EXIT(runPrograms(options, programs, std::cerr), testing::ExitedWithCode(4),
                "ended: timeout in SLEEPER\n$");
}

TEST_F(RunCommandDeathTest, TimeoutCoversReadingTheKeyScript) {
    // A FIFO that nobody writes blocks the opening of the script.
    const auto fifo = dir.path() / "keys.fifo";
    // Opening this FIFO for reading blocks with no writer, so the time limit has to act before any
    // program starts.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    options.keysFile = fifo;
    options.timeoutSeconds = 0.2;
    // Before the start a timeout gives status 1 and an error naming the script, not the timeout
    // outcome and status 4.
    EXPECT_EXIT(runPrograms(options, programs, std::cerr), testing::ExitedWithCode(1),
                "error: the run did not start within its time limit \\(reading the key script "
                ".*keys.fifo\\)\n$");
}

} // namespace
} // namespace vantro::suite
