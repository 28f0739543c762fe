// The daily copy of a store at the limits of the files (32,767 records in every file):
// when nothing changed since the copy before (every file a hard link), when every file
// did (every file written and synced), and a plain `cp -r` of the store's drive beside
// them.
#include "maximum_store.h"
#include "tools/store_copy.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace vantro;
namespace fs = std::filesystem;

constexpr std::chrono::year_month_day kToday{std::chrono::year(2026), std::chrono::month(12),
                                             std::chrono::day(13)};

const fs::path& maximumStore() {
    static const bench::ScratchDir dir{[] {
        fs::path machine = bench::makeMaximumStore("vantro-bench-backup", bench::kMaxRecords);
        bench::fillEveryFile(machine);
        return machine;
    }()};
    return dir.path;
}

void removeCopies(const fs::path& backups) {
    std::error_code ec;
    fs::remove_all(backups, ec);
}

void BM_DailyCopyNothingChanged(benchmark::State& state) {
    const fs::path& machine = maximumStore();
    const fs::path backups = machine / "bench-unchanged";
    removeCopies(backups);
    const tools::CopyTaken first = tools::takeStoreCopy(machine, backups, kToday);
    for (auto _ : state) {
        const tools::CopyTaken taken = tools::takeStoreCopy(machine, backups, kToday);
        state.PauseTiming();
        if (!taken.written.empty()) state.SkipWithError("a file was copied anew");
        fs::remove_all(backups / taken.name);
        state.ResumeTiming();
    }
    state.counters["store_bytes"] = static_cast<double>(first.bytesWritten);
    removeCopies(backups);
}
BENCHMARK(BM_DailyCopyNothingChanged)->Unit(benchmark::kMillisecond);

void BM_DailyCopyEverythingChanged(benchmark::State& state) {
    const fs::path& machine = maximumStore();
    const fs::path backups = machine / "bench-changed";
    for (auto _ : state) {
        state.PauseTiming();
        removeCopies(backups);
        state.ResumeTiming();
        tools::takeStoreCopy(machine, backups, kToday);
    }
    removeCopies(backups);
}
BENCHMARK(BM_DailyCopyEverythingChanged)->Unit(benchmark::kMillisecond);

void BM_PlainCpR(benchmark::State& state) {
    const fs::path& machine = maximumStore();
    const fs::path target = machine / "bench-cp";
    const std::string command =
        "cp -r '" + (machine / "C").string() + "' '" + target.string() + "'";
    for (auto _ : state) {
        state.PauseTiming();
        removeCopies(target);
        state.ResumeTiming();
        if (std::system(command.c_str()) != 0) state.SkipWithError("cp -r failed");
    }
    removeCopies(target);
}
BENCHMARK(BM_PlainCpR)->Unit(benchmark::kMillisecond);

} // namespace
