// The inventory global update over 16,000 items, run headless with the report going
// to the printer file: a replacement that matches every other item and a
// depreciation of every item, beside the floor of the same I/O: every record read
// and written back once. Each program line shows its ratio to the floor (x_floor).
#include "maximum_store.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/pc/machine.h"
#include "program_measures.h"
#include "records/inventory_record.h"
#include "scratch_store.h"
#include "suite/all_programs.h"
#include "suite/supervisor.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace vantro;
namespace fs = std::filesystem;

constexpr int kItems = 16000;

// A scratch store with 16,000 items, every other one costing 12.50.
struct InventoryStore : bench::ScratchStore {
    InventoryStore() {
        std::vector<records::InventoryRecord> items(kItems);
        for (int i = 0; i < kItems; ++i) {
            auto& item = items[static_cast<std::size_t>(i)];
            item.itemNumber = std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i);
            item.description = "ITEM " + std::to_string(i);
            item.unitCost = i % 2 == 0 ? 12.5f : 20.0f;
            item.highQuantity = static_cast<std::int16_t>(i % 40);
            item.priceC = 30;
        }
        bench::writeRecords(file("INVENTRY.DAT"), items, records::encodeInventoryRecord);
    }
};

// Made once per process.
const fs::path& inventoryStore() {
    static const InventoryStore store;
    return store.machine();
}

// The floor: every record read once through the disk and written back once.
bool triskaFloor(const fs::path& machineDir) {
    platform::MachineConfig config = platform::loadMachineConfig(machineDir);
    platform::Disk disk(machineDir, config);
    bool ok = disk.openRandom(1, "C:INVENTRY.DAT", 106).ok();
    for (std::int64_t n = 1; n <= kItems; ++n) {
        auto bytes = disk.readRecord(1, n);
        ok = disk.writeRecord(1, n, bytes.value).ok() && ok;
    }
    return disk.closeAll().ok() && ok;
}

void runTriska(benchmark::State& state, const char* keys) {
    const fs::path& machineDir = inventoryStore();
    suite::ProgramRegistry registry;
    suite::registerAllPrograms(registry);
    bench::FloorRatio ratio;
    for (auto _ : state) {
        ratio.time([&] {
            platform::HeadlessBackend backend(platform::parseKeyScript(keys), nullptr, false);
            platform::MachineConfig config = platform::loadMachineConfig(machineDir);
            platform::Machine machine(machineDir, config, backend, platform::Clock(machineDir));
            suite::Supervisor supervisor(machine, registry, true);
            auto outcome = supervisor.run("TRISKA");
            if (outcome.line != "ended: waiting for a key in TRISKA")
                state.SkipWithError(outcome.line.c_str());
        });
        state.PauseTiming();
        std::error_code ec;
        fs::remove(machineDir / "LPT1.PRN", ec);
        state.ResumeTiming();
    }
    ratio.report(state, [&] { return triskaFloor(machineDir); });
    bench::reportPeakMemory(state);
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

void BM_TriskaIoFloor(benchmark::State& state) {
    const fs::path& machineDir = inventoryStore();
    for (auto _ : state)
        if (!triskaFloor(machineDir)) state.SkipWithError("a disk operation failed");
}
BENCHMARK(BM_TriskaIoFloor)->Unit(benchmark::kMillisecond);

} // namespace
