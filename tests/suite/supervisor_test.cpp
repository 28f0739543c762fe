/*
 * Tests Supervisor, which runs a program on a Machine and follows the hand-overs between programs.
 * It uses a small ProgramRegistry of test routines run headless from key scripts. Routines pass
 * control by throwing ProgramStart with a name, end by throwing ProgramEnd, or return. The tests
 * check the Outcome of each run as a message and a status. They check that a hand-over closes disk
 * files and resets programmed function keys while the screen stays. They also check how programs
 * registered with a last argument of true, the outside ones, stop a run when endAtOutside is set.
 */
#include "suite/supervisor.h"

#include "common/transfer.h"
#include "platform/headless/headless_backend.h"
#include "support/host_files.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace vantro::suite {
namespace {

using platform::Machine;

// A machine with a tiny set of programs, run headless from a key script.
class SupervisorTest : public testing::Test {
  protected:
    // FIRST leaves a line on the screen, file 1 open, F1 programmed to send "1" and a printer
    // width of 132. It then starts SECOND on "1" and OBRIN on any other key.
    SupervisorTest() {
        programs.registerProgram(
            "FIRST",
            [](Machine& m) {
                m.screen.write("first");
                ASSERT_TRUE(m.disk.openRandom(1, "DATA.DAT", 16).ok());
                // With F1 programmed this way, an F1 in the script arrives here as "1" and picks
                // SECOND.
                m.keyboard.programFunctionKey(1, "1");
                m.printer.setWidth(132);
                std::string key = m.keyboard.waitKey();
                throw common::ProgramStart{key == "1" ? "SECOND" : "OBRIN"};
            },
            false);
        programs.registerProgram(
            "SECOND",
            [](Machine& m) {
                m.screen.locate(2, 1);
                m.screen.write(m.disk.isOpen(1) ? "file open" : "files closed");
                // The expected snapshot has no ", width kept", so after the hand-over the printer
                // width must read 80 again.
                if (m.printer.width() != 80) m.screen.write(", width kept");
                // The second F1 must arrive as the plain function key rather than "1", which shows
                // that FIRST's programming was cleared.
                if (m.keyboard.waitKey() == platform::keys::functionKey(1))
                    m.screen.write(", F1 reset");
                throw common::ProgramEnd{};
            },
            false);
        programs.registerProgram(
            "OBRIN", [](Machine& m) { m.screen.write(" menu"); }, true);
        // A program outside the system that starts itself again after each "1".
        programs.registerProgram(
            "AROUND",
            [](Machine& m) {
                // AROUND starts itself again on "1" and hands over to OBRIN on any other key.
                throw common::ProgramStart{m.keyboard.waitKey() == "1" ? "AROUND" : "OBRIN"};
            },
            true);
        programs.registerProgram(
            "BROKEN", [](Machine&) { throw std::runtime_error("boom"); }, false);
        programs.registerProgram(
            "CHAIN", [](Machine&) { throw common::ProgramStart{"NOWHERE"}; }, false);
    }

    Outcome run(const std::string& program, const std::string& keys, bool endAtOutside) {
        // Each call builds a fresh backend, machine and supervisor, so calls share only the
        // registry, the machine directory and the snapshot stream, which gathers text across
        // calls.
        platform::HeadlessBackend backend(platform::parseKeyScript(keys), &snapshots, false);
        Machine machine(dir.path(), {}, backend,
                        platform::Clock(dir.path(), "01-02-2024 10:00:00"));
        Supervisor supervisor(machine, programs, endAtOutside);
        Outcome outcome = supervisor.run(program);
        backend.finish();
        return outcome;
    }

    testsupport::TempDir dir = testsupport::makeMachineDir();
    ProgramRegistry programs;
    std::ostringstream snapshots;
};

TEST_F(SupervisorTest, TransferClosesFilesAndResetsKeysWhileTheScreenStays) {
    // Trace: FIRST reads the first F1 as "1" and starts SECOND. SECOND writes on row 2, reads the
    // second F1 as the function key and ends with status 0.
    EXPECT_EQ(run("FIRST", "{F1}{F1}", true), (Outcome{"ended: exit", 0}));
    std::string text = snapshots.str();
    EXPECT_NE(text.find("=== snap 1 SECOND"), std::string::npos);
    // Row 1 still holds "first", so the hand-over did not clear the screen.
    EXPECT_NE(text.find("\nfirst\nfiles closed, F1 reset\n"), std::string::npos) << text;
}

TEST_F(SupervisorTest, Outcomes) {
    struct Case {
        const char* program;
        const char* keys;
        bool endAtOutside;
        Outcome outcome;
    };
    // Traces: FIRST given x starts OBRIN, where endAtOutside stops the run; without it OBRIN runs
    // and returns, which ends the run. AROUND given "11" restarts twice and then waits for a third
    // key with status 3. An unknown name, including one reached by a hand-over, and a thrown
    // exception both give status 1.
    const Case cases[] = {
        {"FIRST", "x", true, {"ended: start OBRIN", 0}},
        {"FIRST", "x", false, {"ended: exit", 0}}, // the OBRIN routine returns
        {"OBRIN", "", true, {"ended: exit", 0}},   // the first program runs even if outside
        // Started by name, it runs on when it starts itself again, until it leaves.
        {"AROUND", "11", true, {"ended: waiting for a key in AROUND", 3}},
        {"AROUND", "1x", true, {"ended: start OBRIN", 0}},
        {"FIRST", "{F1}", true, {"ended: waiting for a key in SECOND", 3}},
        {"FIRST", "", true, {"ended: waiting for a key in FIRST", 3}},
        {"NOPE", "", true, {"error: no program NOPE", 1}},
        {"CHAIN", "", true, {"error: no program NOWHERE", 1}},
        {"BROKEN", "", true, {"error: BROKEN failed: boom", 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.keys);
        EXPECT_EQ(run(c.program, c.keys, c.endAtOutside), c.outcome);
    }
}

// The manual viewer goes back to the main menu that started it; started alone it ends
// the run.
TEST_F(SupervisorTest, TheManualReturnsToTheMainMenuThatStartedIt) {
    // This OBRIN waits for a key and starts HELDAN on "h"; this HELDAN ends on its first key.
    programs.registerProgram(
        "OBRIN",
        [](Machine& m) {
            m.screen.write(" menu");
            if (m.keyboard.waitKey() == "h") throw common::ProgramStart{"HELDAN"};
        },
        true);
    programs.registerProgram(
        "HELDAN",
        [](Machine& m) {
            m.screen.write(" manual");
            m.keyboard.waitKey();
            throw common::ProgramEnd{};
        },
        false);
    // Traces: with endAtOutside, h opens the manual and Esc ends it, and the run stops at the
    // return to OBRIN. Without endAtOutside, OBRIN runs again, so a second h and Esc come back to
    // it and x lets it return. HELDAN started alone ends the run with its ProgramEnd.
    EXPECT_EQ(run("OBRIN", "h{Esc}", true), (Outcome{"ended: start OBRIN", 0}));
    EXPECT_EQ(run("OBRIN", "h{Esc}h{Esc}x", false), (Outcome{"ended: exit", 0}));
    EXPECT_EQ(run("HELDAN", "{Esc}", false), (Outcome{"ended: exit", 0}));
}

} // namespace
} // namespace vantro::suite
