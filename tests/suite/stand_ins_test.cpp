/*
 * Runs the main menu and three outside programs headless against a store made by the setup
 * command, and checks where each key script leaves the run and what the screens show. Each case is
 * a separate run on the same store, judged by the run's lastErrorLine. {Snap} in a key script
 * records the screen that runScenario returns among its snapshots.
 */
#include "support/scenario.h"

#include <gtest/gtest.h>

namespace vantro {
namespace {

using testsupport::runScenario;
using testsupport::runVantro;
using testsupport::TempDir;

TEST(StandIns, TheMainMenuStartsTheChosenProgramOrQuits) {
    TempDir temp;
    auto store = temp.path() / "store";
    // Setup must succeed, since every scenario below runs on this store.
    ASSERT_EQ(runVantro({"setup", store.string()}).exitStatus, 0);
    struct Case {
        std::string keys;
        std::string outcome;
    };
    // Function keys and digits reach the same entries: F8 and the digit 8 after a stray x both
    // lead to VOSKER, while F10 and Esc end the run.
    for (const Case& c :
         {Case{"{F8}", "ended: waiting for a key in VOSKER"},
          Case{"x8", "ended: waiting for a key in VOSKER"}, Case{"{F10}", "ended: exit"},
          Case{"{Esc}", "ended: exit"}, Case{"1", "ended: waiting for a key in ZORBEL"},
          Case{"2", "ended: waiting for a key in KAPRON"},
          Case{"3", "ended: waiting for a key in MELVOR"},
          Case{"4", "ended: waiting for a key in TRISKA"},
          Case{"5", "ended: waiting for a key in DUNVEL"},
          Case{"6", "ended: waiting for a key in PARQUIN"},
          Case{"7", "ended: waiting for a key in HOLVERD"},
          Case{"9", "ended: waiting for a key in HELDAN"},
          // Enter on the empty field and Down give 0, which is no entry of the menu.
          Case{"{Enter}{Down}{F8}", "ended: waiting for a key in VOSKER"}}) {
        auto run = runScenario(store, "OBRIN", c.keys);
        EXPECT_EQ(run.result.lastErrorLine(), c.outcome) << c.keys;
    }
    // {Snap} records the menu before any choice is made; the 0 that follows is no menu entry.
    auto run = runScenario(store, "OBRIN", "{Snap}0");
    EXPECT_NE(run.snapshots.front().row(1).find("M A I N   M E N U"), std::string::npos);
    // Rows are counted from 1 and compared in full, leading spaces included, so any change in
    // indentation fails the test.
    EXPECT_EQ(run.snapshots.front().row(11), "               F8.  Index recreation");
    EXPECT_EQ(run.snapshots.front().row(6), "               F3.  Sales file maintenance");
    EXPECT_EQ(run.snapshots.front().row(7), "               F4.  Inventory global update");
    EXPECT_EQ(run.snapshots.front().row(9), "               F6.  Customer file listing");
}

TEST(StandIns, OutsideProgramsSayWhatTheyAreAndLeadBackToTheMenu) {
    TempDir temp;
    auto store = temp.path() / "store";
    ASSERT_EQ(runVantro({"setup", store.string()}).exitStatus, 0);
    for (const char* program : {"GASTOL", "LORMAT", "WENDRA"}) {
        // A single space after the snapshot is enough for each outside program to hand control to
        // OBRIN.
        auto run = runScenario(store, program, "{Snap} ");
        EXPECT_EQ(run.result.lastErrorLine(), "ended: start OBRIN") << program;
        // The program's name must start at offset 10 of row 1, that is, column 11.
        EXPECT_EQ(run.snapshots.front().row(1).find(program), 10u) << program;
    }
}

} // namespace
} // namespace vantro
