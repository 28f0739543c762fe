// What one writer per store costs a run: taking and releasing the store's lock, beside
// the shortest whole `vantro run` (the main menu left at once) that holds it.
#include "platform/core/store_lock.h"
#include "scratch_store.h"
#include "suite/all_programs.h"
#include "suite/run_command.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace vantro::bench {
namespace {

void BM_TakeAndReleaseTheStoreLock(benchmark::State& state) {
    ScratchStore store;
    for (auto _ : state) {
        const auto lock = platform::StoreLock::acquire(store.machine(), "vantro run");
        benchmark::DoNotOptimize(&lock);
    }
}
BENCHMARK(BM_TakeAndReleaseTheStoreLock)->Unit(benchmark::kMicrosecond);

// A whole headless run, lock included: the main menu, left at once (F10, Y).
void BM_ShortestRunHoldingTheLock(benchmark::State& state) {
    ScratchStore store;
    const std::filesystem::path keys = store.machine() / "keys.txt";
    writeFile(keys, "{F10}Y");
    suite::ProgramRegistry programs;
    suite::registerAllPrograms(programs);
    suite::RunOptions options;
    options.machineDir = store.machine();
    options.keysFile = keys;
    options.clock = "11-30-2026 18:00:00";
    for (auto _ : state) {
        std::ostringstream err;
        if (suite::runPrograms(options, programs, err) != 0) state.SkipWithError(err.str().c_str());
    }
}
BENCHMARK(BM_ShortestRunHoldingTheLock)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vantro::bench
