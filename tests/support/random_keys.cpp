/*
 * Runs a target program's random key scripts inside one child process and turns the child's report
 * into test failures. The parent prepares each store shape twice, as an original and a scratch
 * store. The child steps through seeds, picks a shape by the seed modulo the shape count, copies
 * the original over the scratch, and runs the program headless on it. It then checks the files and
 * the outcome line, writing a "run" line before each run and a "FAULT" line for each fault. The
 * parent then pairs each fault with the run line above it.
 */
#include "support/random_keys.h"

#include "support/child_process.h"
#include "support/in_process.h"
#include "support/random_key_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

namespace vantro::testsupport {
namespace {

// A number from the environment, or `otherwise` when it is not set.
std::uint64_t fromEnvironment(const char* name, std::uint64_t otherwise) {
    // An unset or empty variable gives the default; text that is not a number makes strtoull
    // return 0.
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : otherwise;
}

// Each program gets its own scripts, the same ones on every run of the test.
std::uint64_t seedFor(const std::string& program) {
    // Each byte is xored into the hash and the result multiplied with unsigned wraparound; the
    // modulo keeps the seed below 1000000000.
    std::uint64_t hash = 14695981039346656037u;
    for (char c : program)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return hash % 1000000000;
}

void copyStore(const TestStore& from, const TestStore& to) {
    // The scratch tree is removed first because a recursive copy without overwrite_existing fails
    // on files that already exist.
    std::filesystem::remove_all(to.machine());
    std::filesystem::copy(from.machine(), to.machine(), std::filesystem::copy_options::recursive);
}

struct PreparedShape {
    const StoreShape* shape;
    std::unique_ptr<TestStore> original;
    std::unique_ptr<TestStore> scratch; // each run starts from a copy of the original
};

std::unique_ptr<TestStore> makeStore(const StoreShape& shape) {
    auto store = std::make_unique<TestStore>(shape.setupOptions);
    if (shape.prepare) shape.prepare(*store);
    return store;
}

// Any waiting-for-a-key end counts as documented, whatever the program name. Every other end must
// equal "ended: " plus one of the target's outcomes or the shape's outcomes exactly.
bool documented(const std::string& line, const RandomKeyTarget& target, const StoreShape& shape) {
    if (line.starts_with("ended: waiting for a key in ")) return true;
    auto is = [&](const std::string& end) { return line == "ended: " + end; };
    return std::ranges::any_of(target.outcomes, is) || std::ranges::any_of(shape.moreOutcomes, is);
}

// The faulty runs of a child's report, each with its keys.
std::string faultyRuns(const std::string& report, std::string& lastRun) {
    // Lines not starting with "run " are faults of the run above them, each written as that run
    // line followed by the fault indented. lastRun is left at the last run line, which is the run
    // in progress if the child hung or crashed.
    std::istringstream lines(report);
    std::string line, faults;
    while (std::getline(lines, line)) {
        if (line.starts_with("run "))
            lastRun = line;
        else
            faults += lastRun + "\n  " + line + "\n";
    }
    return faults;
}

} // namespace

void runRandomKeyScripts(const RandomKeyTarget& target) {
    std::vector<StoreShape> shapes = commonStoreShapes();
    shapes.insert(shapes.end(), target.moreShapes.begin(), target.moreShapes.end());
    // stores keeps pointers into shapes, which is not changed after this loop, so the pointers
    // stay valid for the child.
    std::vector<PreparedShape> stores;
    for (const StoreShape& shape : shapes)
        stores.push_back(
            {&shape, makeStore(shape), std::make_unique<TestStore>(shape.setupOptions)});

    const std::uint64_t firstSeed =
        fromEnvironment("VANTRO_RANDOM_KEYS_SEED", seedFor(target.program));
    const std::uint64_t runs =
        fromEnvironment("VANTRO_RANDOM_KEYS_RUNS", static_cast<std::uint64_t>(target.runs));

    auto child = runInChild(
        [&](std::ostream& report) {
            int failures = 0;
            // With only the four common shapes, seed 10 runs on shape 10 % 4 = 2, the
            // purged-entries store.
            for (std::uint64_t seed = firstSeed; seed < firstSeed + runs; ++seed) {
                const PreparedShape& store = stores[seed % stores.size()];
                // The seed is cut to the generator's 32-bit seed type; seeds from seedFor are
                // below a billion and fit unchanged.
                std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
                RandomScript script = randomKeyScript(random);
                copyStore(*store.original, *store.scratch);
                // The run line is written and flushed before the run, so a run that never ends or
                // crashes still leaves its seed and script in the report.
                report << "run seed " << seed << " (" << store.shape->name << "): " << script.text
                       << std::endl;

                const InProcessRun run = runHeadlessInProcess(
                    store.scratch->machine(), target.program, script.steps, target.clock);
                std::vector<std::string> faults = commonFileFaults(*store.original, *store.scratch);
                if (target.checkFiles) {
                    auto own = target.checkFiles(*store.original, *store.scratch);
                    faults.insert(faults.end(), own.begin(), own.end());
                }
                if (!documented(run.outcome.line, target, *store.shape))
                    faults.push_back("ended with " + run.outcome.line);
                for (const std::string& fault : faults)
                    report << "FAULT " << fault << std::endl;
                if (!faults.empty()) ++failures;
            }
            // A non-zero status tells the parent that faults were reported.
            return failures == 0 ? 0 : 1;
        },
        std::chrono::seconds(300));

    std::string lastRun;
    const std::string faults = faultyRuns(child.report, lastRun);
    EXPECT_FALSE(child.timedOut) << target.program << ": no end to " << lastRun;
    // A child that ends with faults to tell has reported them; any other end is a crash.
    EXPECT_EQ(child.exitStatus, 0)
        << target.program << ":\n"
        << faults << "the child ended with status " << child.exitStatus << " in " << lastRun
        << "\nreplay one run with VANTRO_RANDOM_KEYS_SEED=<seed> "
           "VANTRO_RANDOM_KEYS_RUNS=1";
}

} // namespace vantro::testsupport
