// The index rebuild of a store at the limits of the files (32,767 customers, all
// filed under S, and 16,000 items), run headless, beside the floor of the same I/O:
// reading the two data files and writing an index of the same size once.
#include "maximum_store.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/pc/machine.h"
#include "suite/all_programs.h"
#include "suite/supervisor.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sys/resource.h>

namespace {

using namespace vantro;
namespace fs = std::filesystem;

// Made once per process: the maximum store.
const fs::path& maximumStore() {
    static const bench::ScratchDir dir{bench::makeMaximumStore("vantro-bench-index", 16000)};
    return dir.path;
}

void reportPeakMemory(benchmark::State& state) {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_IndexRebuildHeadless(benchmark::State& state) {
    const fs::path& machineDir = maximumStore();
    suite::ProgramRegistry registry;
    suite::registerAllPrograms(registry);
    for (auto _ : state) {
        platform::HeadlessBackend backend(platform::parseKeyScript("C"), nullptr, false);
        platform::MachineConfig config = platform::loadMachineConfig(machineDir);
        platform::Machine machine(machineDir, config, backend, platform::Clock(machineDir));
        suite::Supervisor supervisor(machine, registry, true);
        auto outcome = supervisor.run("VOSKER");
        if (outcome.line != "ended: start OBRIN") state.SkipWithError(outcome.line.c_str());
    }
    reportPeakMemory(state);
}
BENCHMARK(BM_IndexRebuildHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: every record of both data files read once through the disk, and as many
// index blocks written as the rebuild writes.
void BM_IndexRebuildIoFloor(benchmark::State& state) {
    const fs::path& machineDir = maximumStore();
    platform::MachineConfig config = platform::loadMachineConfig(machineDir);
    std::int64_t indexBlocks =
        static_cast<std::int64_t>(fs::file_size(machineDir / "C" / "FILEKEYS.DAT") / 254);
    for (auto _ : state) {
        platform::Disk disk(machineDir, config);
        bool ok = true;
        auto check = [&ok](platform::Status status) { ok = ok && status.ok(); };
        check(disk.openRandom(1, "C:CUSTFILE.DAT", 154));
        for (std::int64_t n = 1; n <= 32767; ++n)
            benchmark::DoNotOptimize(disk.readRecord(1, n));
        check(disk.openRandom(2, "C:INVENTRY.DAT", 106));
        for (std::int64_t n = 1; n <= 16000; ++n)
            benchmark::DoNotOptimize(disk.readRecord(2, n));
        check(disk.openRandom(3, "C:FLOOR.DAT", 254));
        std::vector<std::uint8_t> block(254, 0);
        for (std::int64_t n = 1; n <= indexBlocks; ++n)
            check(disk.writeRecord(3, n, block));
        check(disk.closeAll());
        check(disk.remove("C:FLOOR.DAT"));
        if (!ok) state.SkipWithError("a disk operation failed");
    }
    state.counters["index_blocks"] = static_cast<double>(indexBlocks);
}
BENCHMARK(BM_IndexRebuildIoFloor)->Unit(benchmark::kMillisecond);

} // namespace
