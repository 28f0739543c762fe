// The inventory menu, headless, on the largest inventory its record numbers allow: the
// re-order report of 32,767 items, every one of them to re-order, to the printer file;
// and the adding of an item to an inventory of 32,766 items whose item numbers and
// descriptions all start with A, so both chains it joins are as long as they can be.
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/pc/machine.h"
#include "records/index_builder.h"
#include "records/inventory_record.h"
#include "records/memory_record_io.h"
#include "scratch_store.h"
#include "suite/all_programs.h"
#include "suite/supervisor.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace vantro;

const char* const kClock = "11-30-2026 18:00:00";
const std::string kWaiting = "ended: waiting for a key in SOLVIK";

// `count` items, each at or below its re-order point, all under the letter A, and the
// index the rebuild makes of them.
void writeInventory(const bench::ScratchStore& store, int count) {
    std::string inventory;
    for (int i = 1; i <= count; ++i) {
        records::InventoryRecord item;
        item.itemNumber = "A" + std::to_string(i);
        item.description = "A TITLE " + std::to_string(i);
        item.quantityInStock = static_cast<std::int16_t>(i % 3);
        item.reorderPoint = 3;
        item.quantityOnOrder = static_cast<std::int16_t>(i % 7);
        item.reorderQuantity = 12;
        item.vendorNumber = static_cast<float>(i % 40);
        bench::appendRecord(inventory, records::encodeInventoryRecord(item));
    }
    bench::writeFile(store.file("INVENTRY.DAT"), inventory);

    records::MemoryRecordIo io;
    io.open(1, records::kInventoryRecordLength, testsupport::toBytes(inventory));
    records::IndexBuilder builder(records::KeptRecords{});
    builder.fileInventory(io, 1, [](const records::FiledKey&) {});
    bench::writeFile(store.file("FILEKEYS.DAT"), testsupport::toString(builder.bytes()));
}

suite::Outcome runSolvik(const fs::path& machineDir, const suite::ProgramRegistry& registry,
                         const std::vector<platform::ScriptStep>& script) {
    platform::HeadlessBackend backend(script, nullptr, false);
    platform::Machine machine(machineDir, platform::loadMachineConfig(machineDir), backend,
                              platform::Clock(machineDir, kClock));
    suite::Supervisor supervisor(machine, registry, true);
    return supervisor.run("SOLVIK");
}

// F5, the printer: 32,767 lines on 656 pages.
void BM_ReorderReportOfAFullInventory(benchmark::State& state) {
    bench::ScratchStore store;
    writeInventory(store, 32767);
    suite::ProgramRegistry registry;
    suite::registerAllPrograms(registry);
    const auto script = platform::parseKeyScript("5P");
    const fs::path printed = store.machine() / "LPT1.PRN";
    for (auto _ : state) {
        const suite::Outcome outcome = runSolvik(store.machine(), registry, script);
        if (outcome.line != kWaiting) state.SkipWithError(outcome.line.c_str());
        state.PauseTiming();
        fs::remove(printed);
        state.ResumeTiming();
    }
    state.counters["items"] = 32767;
}
BENCHMARK(BM_ReorderReportOfAFullInventory)->Unit(benchmark::kMillisecond)->UseRealTime();

// F1 and every field typed: the number checked against every item, the record
// appended, both keys filed at the end of 261-block chains.
void BM_AddToAFullChain(benchmark::State& state) {
    bench::ScratchStore store;
    writeInventory(store, 32766);
    const std::string inventory = bench::readFile(store.file("INVENTRY.DAT"));
    const std::string index = bench::readFile(store.file("FILEKEYS.DAT"));
    suite::ProgramRegistry registry;
    suite::registerAllPrograms(registry);
    const auto script = platform::parseKeyScript(
        "1" "A99999{Enter}" "A NEW TITLE{Enter}" "3{Enter}" "SERIAL{Enter}" "7{Enter}"
        "0{Enter}" "1{Enter}" "4{Enter}" "12{Enter}" "9.5{Enter}" "3{Enter}" "4.99{Enter}"
        "3.99{Enter}" "19.99{Enter}" "1{Enter}" "{Enter}");
    for (auto _ : state) {
        const suite::Outcome outcome = runSolvik(store.machine(), registry, script);
        if (outcome.line != kWaiting) state.SkipWithError(outcome.line.c_str());
        state.PauseTiming();
        if (bench::readFile(store.file("INVENTRY.DAT")).size() != inventory.size() + 106)
            state.SkipWithError("the item was not added");
        bench::writeFile(store.file("INVENTRY.DAT"), inventory);
        bench::writeFile(store.file("FILEKEYS.DAT"), index);
        state.ResumeTiming();
    }
    state.counters["items"] = 32766;
}
BENCHMARK(BM_AddToAFullChain)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
