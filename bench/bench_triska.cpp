// The inventory global update over 16,000 items, run headless with the report going
// to the printer file: a replacement that matches every other item and a
// depreciation of every item, beside the floor of the same I/O: every record read
// and written back once.
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/pc/machine.h"
#include "records/inventory_record.h"
#include "records/record_file.h"
#include "suite/all_programs.h"
#include "suite/supervisor.h"
#include "tools/setup_command.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace vantro;
namespace fs = std::filesystem;

constexpr int kItems = 16000;

// A directory removed with its contents when the process ends.
struct ScratchDir {
    fs::path path;
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Made once per process: 16,000 items, every other one costing 12.50.
const fs::path& inventoryStore() {
    static const ScratchDir dir{[] {
        fs::path machine =
            fs::temp_directory_path() / ("vantro-bench-triska-" + std::to_string(::getpid()));
        fs::remove_all(machine);
        std::ostringstream out, err;
        if (tools::runSetupCommand({machine.string()}, out, err) != 0)
            throw std::runtime_error(err.str());
        std::vector<records::InventoryRecord> items(kItems);
        for (int i = 0; i < kItems; ++i) {
            auto& item = items[static_cast<std::size_t>(i)];
            item.itemNumber = std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i);
            item.description = "ITEM " + std::to_string(i);
            item.unitCost = i % 2 == 0 ? 12.5f : 20.0f;
            item.highQuantity = static_cast<std::int16_t>(i % 40);
            item.priceC = 30;
        }
        const auto bytes = records::recordFileBytes(items, records::encodeInventoryRecord);
        std::ofstream(machine / "C" / "INVENTRY.DAT", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return machine;
    }()};
    return dir.path;
}

void reportPeakMemory(benchmark::State& state) {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void runTriska(benchmark::State& state, const char* keys) {
    const fs::path& machineDir = inventoryStore();
    suite::ProgramRegistry registry;
    suite::registerAllPrograms(registry);
    for (auto _ : state) {
        platform::HeadlessBackend backend(platform::parseKeyScript(keys), nullptr, false);
        platform::MachineConfig config = platform::loadMachineConfig(machineDir);
        platform::Machine machine(machineDir, config, backend, platform::Clock(machineDir));
        suite::Supervisor supervisor(machine, registry, true);
        auto outcome = supervisor.run("TRISKA");
        if (outcome.line != "ended: waiting for a key in TRISKA")
            state.SkipWithError(outcome.line.c_str());
        state.PauseTiming();
        std::error_code ec;
        fs::remove(machineDir / "LPT1.PRN", ec);
        state.ResumeTiming();
    }
    reportPeakMemory(state);
}

// 12.50 replaced by 12.50: 8,000 records shown twice and written, the file unchanged.
void BM_TriskaReplacement(benchmark::State& state) {
    runTriska(state, "1"
                     "12.5{Enter}"
                     "12.5{Enter}"
                     "{Enter}{Enter}{Enter}");
}
BENCHMARK(BM_TriskaReplacement)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every item depreciated by 10 %, with the printed report.
void BM_TriskaDepreciation(benchmark::State& state) {
    runTriska(state, "8"
                     "10{Enter}");
}
BENCHMARK(BM_TriskaDepreciation)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: every record read once through the disk and written back once.
void BM_TriskaIoFloor(benchmark::State& state) {
    const fs::path& machineDir = inventoryStore();
    platform::MachineConfig config = platform::loadMachineConfig(machineDir);
    for (auto _ : state) {
        platform::Disk disk(machineDir, config);
        bool ok = disk.openRandom(1, "C:INVENTRY.DAT", 106).ok();
        for (std::int64_t n = 1; n <= kItems; ++n) {
            auto bytes = disk.readRecord(1, n);
            ok = disk.writeRecord(1, n, bytes.value).ok() && ok;
        }
        ok = disk.closeAll().ok() && ok;
        if (!ok) state.SkipWithError("a disk operation failed");
    }
}
BENCHMARK(BM_TriskaIoFloor)->Unit(benchmark::kMillisecond);

} // namespace
