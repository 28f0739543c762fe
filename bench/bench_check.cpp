// The store check on a store at the limits of the files: 32,767 customers (all filed
// under S), items, journal entries and sales records each, a key index built as the
// index rebuild builds it, and a year-to-date set. The store is sound, so every check
// runs over every record and finds nothing.
#include "maximum_store.h"
#include "tools/check_command.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vantro;
namespace fs = std::filesystem;

const fs::path& maximumStore() {
    static const bench::ScratchDir dir{[] {
        fs::path machine = bench::makeMaximumStore("vantro-bench-check", bench::kMaxRecords);
        bench::fillEveryFile(machine);
        return machine;
    }()};
    return dir.path;
}

void BM_CheckMaximumStore(benchmark::State& state) {
    const fs::path& machine = maximumStore();
    for (auto _ : state) {
        std::ostringstream out, err;
        if (tools::runCheckCommand({"--machine", machine.string()}, out, err) != 0)
            state.SkipWithError((out.str() + err.str()).c_str());
    }
    state.counters["index_blocks"] =
        static_cast<double>(fs::file_size(machine / "C" / "FILEKEYS.DAT") / 254);
}
BENCHMARK(BM_CheckMaximumStore)->Unit(benchmark::kMillisecond);

} // namespace
