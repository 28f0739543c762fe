// Moving a store in: a copy of a store at the limits of the files (32,767 records in
// every file, names in lower case as a copy tool gives them) set up as a new machine
// directory, its check included.
#include "maximum_store.h"

#include <benchmark/benchmark.h>

#include <cctype>

namespace {

using namespace vantro;
namespace fs = std::filesystem;

// The maximum store's drive C with every name in lower case.
const fs::path& oldInstallation() {
    static const bench::ScratchDir dir{[] {
        const fs::path machine =
            bench::makeMaximumStore("vantro-bench-move-in", bench::kMaxRecords);
        bench::fillEveryFile(machine);
        const fs::path copy = machine / "old";
        fs::create_directories(copy);
        for (const auto& entry : fs::directory_iterator(machine / "C")) {
            std::string name = entry.path().filename().string();
            for (char& c : name)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            fs::copy_file(entry.path(), copy / name);
        }
        return machine;
    }()};
    return dir.path;
}

void BM_MoveInMaximumStore(benchmark::State& state) {
    const fs::path copy = oldInstallation() / "old";
    const fs::path target = oldInstallation() / "moved";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(target);
        state.ResumeTiming();
        std::ostringstream out, err;
        if (tools::runSetupCommand({target.string(), "--from", copy.string()}, out, err) != 0)
            state.SkipWithError((out.str() + err.str()).c_str());
    }
}
BENCHMARK(BM_MoveInMaximumStore)->Unit(benchmark::kMillisecond);

} // namespace
