// The index rebuild of a store at the limits of the files (32,767 customers, all
// filed under S, and 16,000 items), run headless, beside the floor of the same I/O:
// reading the two data files and writing an index of the same size once. The
// rebuild's line shows its ratio to the floor (x_floor).
#include "maximum_store.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/pc/machine.h"
#include "program_measures.h"
#include "suite/all_programs.h"
#include "suite/supervisor.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace vantro;
namespace fs = std::filesystem;

// Made once per process: the maximum store.
const fs::path& maximumStore() {
    static const bench::ScratchDir dir{bench::makeMaximumStore("vantro-bench-index", 16000)};
    return dir.path;
}

std::int64_t indexBlocks(const fs::path& machineDir) {
    return static_cast<std::int64_t>(fs::file_size(machineDir / "C" / "FILEKEYS.DAT") / 254);
}

// The floor: every record of both data files read once through the disk, and as many
// index blocks written as the rebuild writes.
bool indexRebuildFloor(const fs::path& machineDir, std::int64_t blocks) {
    platform::MachineConfig config = platform::loadMachineConfig(machineDir);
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
    for (std::int64_t n = 1; n <= blocks; ++n)
        check(disk.writeRecord(3, n, block));
    check(disk.closeAll());
    check(disk.remove("C:FLOOR.DAT"));
    return ok;
}

void BM_IndexRebuildHeadless(benchmark::State& state) {
    const fs::path& machineDir = maximumStore();
    suite::ProgramRegistry registry;
    suite::registerAllPrograms(registry);
    bench::FloorRatio ratio;
    for (auto _ : state) {
        ratio.time([&] {
            platform::HeadlessBackend backend(platform::parseKeyScript("C"), nullptr, false);
            platform::MachineConfig config = platform::loadMachineConfig(machineDir);
            platform::Machine machine(machineDir, config, backend, platform::Clock(machineDir));
            suite::Supervisor supervisor(machine, registry, true);
            auto outcome = supervisor.run("VOSKER");
            if (outcome.line != "ended: start OBRIN") state.SkipWithError(outcome.line.c_str());
        });
    }
    const std::int64_t blocks = indexBlocks(machineDir);
    ratio.report(state, [&] { return indexRebuildFloor(machineDir, blocks); });
    bench::reportPeakMemory(state);
}
BENCHMARK(BM_IndexRebuildHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IndexRebuildIoFloor(benchmark::State& state) {
    const fs::path& machineDir = maximumStore();
    const std::int64_t blocks = indexBlocks(machineDir);
    for (auto _ : state)
        if (!indexRebuildFloor(machineDir, blocks)) state.SkipWithError("a disk operation failed");
    state.counters["index_blocks"] = static_cast<double>(blocks);
}
BENCHMARK(BM_IndexRebuildIoFloor)->Unit(benchmark::kMillisecond);

} // namespace
