#pragma once

#include "support/test_store.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Random key scripts against one program: every key the keyboard can send must be safe
// in every program, on every kind of store.
//
// HOW A PROGRAM JOINS: add one row to the table in tests/programs/random_keys_test.cpp,
//
//     {.program = "MELVOR", .outcomes = {"start OBRIN", "start SOLVIK"}},
//
// naming the documented ends of its runs besides waiting for a key ("start NAME" for a
// program outside the system, "exit" when the program may end to the operating system).
// Optional fields: `moreShapes` for stores only this program needs (with the outcomes
// only they give), `checkFiles` for what must hold of its own files afterwards, `runs`,
// `clock`.
//
// Each run copies a store shape (demo, empty, purged entries, diskette, and the target's
// own), runs the program headless in a child process from a script drawn from printable
// and code page 437 characters, Enter, Esc, Bksp, Tab, LF, arrows, F1 to F10, Home, End,
// PgUp, PgDn, Ins, Del and every control code, then checks the outcome line and the
// files (CONTROL.DAT whole, counters within their files, record files of whole records,
// no data file lost, then `checkFiles`). A fault names the run's seed, store and script.
//
// One program alone: build/tests/test_programs --gtest_filter='*RandomKeys*/MELVOR'.
// Reproducing: VANTRO_RANDOM_KEYS_SEED=S VANTRO_RANDOM_KEYS_RUNS=1 replays the run of
// seed S; VANTRO_RANDOM_KEYS_RUNS=N alone runs N scripts (a longer attack).
namespace vantro::testsupport {

// A store the scripts run on: set up with `setupOptions`, then changed by `prepare`.
struct StoreShape {
    std::string name;
    std::vector<std::string> setupOptions{};
    std::function<void(const TestStore&)> prepare{};
    // Ends that only this store gives, as in RandomKeyTarget::outcomes.
    std::vector<std::string> moreOutcomes{};
};

// The faults found in the files after a run, from the store before and after it.
using FileCheck =
    std::function<std::vector<std::string>(const TestStore& before, const TestStore& after)>;

struct RandomKeyTarget {
    std::string program;
    // The ends of a run besides "waiting for a key in NAME": "start NAME" or "exit".
    std::vector<std::string> outcomes{};
    std::vector<StoreShape> moreShapes{};
    FileCheck checkFiles{};
    int runs = 160;
    // The PC's clock when each run starts.
    std::string clock = "11-30-2026 18:00:00";
};

// Names the target in test output.
inline void PrintTo(const RandomKeyTarget& target, std::ostream* out) {
    *out << target.program;
}

// The shapes every program runs on: the demo store, an empty store, the demo store with
// every journal entry and sales record purged, and a diskette installation of the demo.
std::vector<StoreShape> commonStoreShapes();

// What must hold of any store after any run; one text per fault.
std::vector<std::string> commonFileFaults(const TestStore& before, const TestStore& after);

// For programs that only read the data files: every record file as it was.
std::vector<std::string> dataFilesUnchanged(const TestStore& before, const TestStore& after);

// Runs the target's scripts and fails the current test with every faulty run.
void runRandomKeyScripts(const RandomKeyTarget& target);

} // namespace vantro::testsupport
