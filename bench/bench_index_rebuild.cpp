// The index rebuild of a store at the limits of the files (32,767 customers, all
// filed under S, and 16,000 items), run headless, beside the floor of the same I/O:
// reading the two data files and writing an index of the same size once.
#include "platform/headless_backend.h"
#include "platform/key_script.h"
#include "platform/machine.h"
#include "records/customer_record.h"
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

namespace {

using namespace vantro;
namespace fs = std::filesystem;

template <class Record, class Encode>
void writeRecords(const fs::path& file, const std::vector<Record>& records, Encode encode) {
    const auto bytes = records::recordFileBytes(records, encode);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// A directory removed with its contents when the process ends.
struct ScratchDir {
    fs::path path;
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Made once per process: the maximum store.
const fs::path& maximumStore() {
    static const ScratchDir dir{[] {
        fs::path machine =
            fs::temp_directory_path() / ("vantro-bench-index-" + std::to_string(::getpid()));
        fs::remove_all(machine);
        std::ostringstream out, err;
        if (tools::runSetupCommand({machine.string()}, out, err) != 0)
            throw std::runtime_error(err.str());
        std::vector<records::CustomerRecord> customers(32767);
        for (int n = 1; n <= 32767; ++n) {
            customers[static_cast<std::size_t>(n - 1)].customerNumber =
                static_cast<std::int16_t>(n);
            customers[static_cast<std::size_t>(n - 1)].name = "SMITH " + std::to_string(n);
        }
        writeRecords(machine / "C" / "CUSTFILE.DAT", customers, records::encodeCustomerRecord);
        std::vector<records::InventoryRecord> items(16000);
        for (int i = 0; i < 16000; ++i) {
            auto& item = items[static_cast<std::size_t>(i)];
            item.itemNumber = std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i);
            item.description =
                std::string(1, static_cast<char>('a' + i % 23)) + " ITEM " + std::to_string(i);
        }
        writeRecords(machine / "C" / "INVENTRY.DAT", items, records::encodeInventoryRecord);
        return machine;
    }()};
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
        disk.openRandom(1, "C:CUSTFILE.DAT", 154);
        for (std::int64_t n = 1; n <= 32767; ++n)
            benchmark::DoNotOptimize(disk.readRecord(1, n));
        disk.openRandom(2, "C:INVENTRY.DAT", 106);
        for (std::int64_t n = 1; n <= 16000; ++n)
            benchmark::DoNotOptimize(disk.readRecord(2, n));
        disk.openRandom(3, "C:FLOOR.DAT", 254);
        std::vector<std::uint8_t> block(254, 0);
        for (std::int64_t n = 1; n <= indexBlocks; ++n)
            disk.writeRecord(3, n, block);
        disk.closeAll();
        disk.remove("C:FLOOR.DAT");
    }
    state.counters["index_blocks"] = static_cast<double>(indexBlocks);
}
BENCHMARK(BM_IndexRebuildIoFloor)->Unit(benchmark::kMillisecond);

} // namespace
