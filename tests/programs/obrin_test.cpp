/*
 * Tests OBRIN, the main menu. A table-driven test gives each key sequence a run of its own on one
 * store and checks only the last error line, which names the program started or the one waiting
 * for a key. A second test takes snapshots to check the menu's rows and the leave question. It
 * also checks that every row is blank when the sales screen is started.
 */
#include "support/scenario.h"
#include "support/test_store.h"

#include <gtest/gtest.h>

namespace vantro {
namespace {

using testsupport::runScenario;
using testsupport::TestStore;

TEST(Obrin, EveryEntryStartsItsProgramAndLeavingIsAsked) {
    TestStore store;
    struct Case {
        std::string keys;
        std::string outcome;
    };
    // Both {F8} and x8 end in VOSKER, and each digit reaches the same program as its F-key row.
    // Lowercase c and i start their programs just as S and B do.
    for (const Case& c : {
             // Lowercase y is also taken as yes, and F10 alone leaves the run waiting at the
             // question in OBRIN.
             Case{"{F8}", "ended: waiting for a key in VOSKER"},
             Case{"x8", "ended: waiting for a key in VOSKER"},
             Case{"1", "ended: waiting for a key in ZORBEL"},
             Case{"2", "ended: waiting for a key in KAPRON"},
             Case{"3", "ended: waiting for a key in MELVOR"},
             Case{"4", "ended: waiting for a key in TRISKA"},
             Case{"5", "ended: waiting for a key in DUNVEL"},
             Case{"6", "ended: waiting for a key in PARQUIN"},
             Case{"7", "ended: waiting for a key in HOLVERD"},
             Case{"9", "ended: waiting for a key in HELDAN"},
             Case{"S", "ended: start GASTOL"},
             Case{"c", "ended: start LORMAT"},
             Case{"i", "ended: start SOLVIK"},
             Case{"B", "ended: start WENDRA"},
             // Enter on the empty field and Down give no entry of the menu.
             Case{"{Enter}{Down}{F8}", "ended: waiting for a key in VOSKER"},
             // Leaving asks first; its lead is N, and Escape there is no too.
             Case{"{F10}Y", "ended: exit"},
             Case{"{Esc}y", "ended: exit"},
             Case{"{F10}", "ended: waiting for a key in OBRIN"},
             Case{"{Esc}{Enter}{F8}", "ended: waiting for a key in VOSKER"},
             Case{"{F10}N{Esc}{Esc}{F8}", "ended: waiting for a key in VOSKER"},
         }) {
        // Each case gets a run of its own, and streaming the keys names the failing case in the
        // output.
        auto run = runScenario(store.machine(), "OBRIN", c.keys);
        EXPECT_EQ(run.result.lastErrorLine(), c.outcome) << c.keys;
    }
}

TEST(Obrin, TheMenuShowsEveryEntryAndTheScreenIsClearedBeforeAProgram) {
    TestStore store;
    // The keys snap the menu, ask to leave, snap the question, and take its N lead with Enter. S
    // then starts the sales screen.
    auto run = runScenario(store.machine(), "OBRIN", "{Snap}{F10}{Snap}{Enter}S");
    const auto& menu = run.snapshots.at(0);
    EXPECT_EQ(menu.row(1), "                       V A N T R O   M A I N   M E N U");
    EXPECT_EQ(menu.row(4), "               F1.  End-of-day reports");
    EXPECT_EQ(menu.row(11), "               F8.  Index recreation");
    EXPECT_EQ(menu.row(6), "               F3.  Sales file maintenance");
    EXPECT_EQ(menu.row(9), "               F6.  Customer file listing");
    EXPECT_EQ(menu.row(13), "               S.   Sales screen           C.   Customers");
    EXPECT_EQ(menu.row(14), "               I.   Inventory              B.   Billing");
    EXPECT_EQ(menu.row(15), "               F10. Leave VANTRO");
    // The question shows its lead answer N before any key is typed.
    EXPECT_EQ(run.snapshots.at(1).row(16), "Leave VANTRO (Y/N)? N");
    // The screen as the menu hands over to the sales screen.
    for (const std::string& row : run.last().rows)
        EXPECT_EQ(row, "") << testsupport::screensOf(run);
}

} // namespace
} // namespace vantro
