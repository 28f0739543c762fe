// The whole day-end run of the reports program, headless, on a full journal (32,767
// entries, the most its record count holds), printing to a file: the journal, the
// income statement, both category reports, the exports and the saved totals.
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/pc/machine.h"
#include "records/category_totals.h"
#include "records/journal_record.h"
#include "scratch_store.h"
#include "suite/all_programs.h"
#include "suite/supervisor.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace vantro;

constexpr int kEntries = 32767;
const char* const kClock = "05-23-1986 18:00:00";
constexpr std::int16_t kToday = 143;
const char* const kKeys = "P{Enter}{Enter}.035{Enter}.04{Enter}YYN";

// A hard-disk store whose journal is full: every entry of the day, one in sixteen
// purged, and a day of category totals in every category.
class FullStore {
  public:
    FullStore() {
        std::string journal;
        for (int i = 1; i <= kEntries; ++i) {
            records::JournalRecord e;
            e.customerNumber = static_cast<std::int16_t>(i % 500 + 1);
            e.dayOfYear = i % 16 == 0 ? 0 : kToday;
            e.invoiceNumber = static_cast<float>(i);
            e.cash = static_cast<float>(i % 97) + 0.25f;
            e.visa = static_cast<float>(i % 13) * 2.5f;
            e.masterCharge = static_cast<float>(i % 7);
            e.tax = 0.07f * e.cash;
            e.sales = e.cash + e.visa + e.masterCharge;
            bench::appendRecord(journal, records::encodeJournalRecord(e));
        }
        bench::writeFile(file("JOURNAL.DAT"), journal);

        scratch_.setJournalCount(kEntries);

        keyIndex_ = std::string(78 * records::kCategoryRecordLength, '\0');
        for (std::size_t r = 0; r < records::kRecordsPerSet; ++r) {
            records::CategoryRecord record;
            for (std::size_t v = 0; v < records::kCategoryValueCount; ++v)
                record.values[v] = static_cast<float>((r + 1) * (v + 3));
            record.dateWord = kToday;
            bench::appendRecord(keyIndex_, records::encodeCategoryRecord(record));
        }
    }
    // Back to the state before a run: the day's totals in place, nothing printed yet.
    void reset() const {
        bench::writeFile(file("FILEKEYS.DAT"), keyIndex_);
        fs::remove(machine() / "LPT1.PRN");
    }
    const fs::path& machine() const { return scratch_.machine(); }
    std::uintmax_t printedBytes() const { return fs::file_size(machine() / "LPT1.PRN"); }

  private:
    fs::path file(const std::string& name) const { return scratch_.file(name); }

    bench::ScratchStore scratch_;
    std::string keyIndex_;
};

void BM_DailyRunFullJournal(benchmark::State& state) {
    FullStore store;
    suite::ProgramRegistry registry;
    suite::registerAllPrograms(registry);
    const std::vector<platform::ScriptStep> script = platform::parseKeyScript(kKeys);
    for (auto _ : state) {
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
        platform::HeadlessBackend backend(script, nullptr, false);
        platform::Machine machine(store.machine(), platform::loadMachineConfig(store.machine()),
                                  backend, platform::Clock(store.machine(), kClock));
        suite::Supervisor supervisor(machine, registry, true);
        const suite::Outcome outcome = supervisor.run("ZORBEL");
        if (outcome.line != "ended: start OBRIN") state.SkipWithError(outcome.line.c_str());
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["entries"] = kEntries;
    state.counters["printed_MB"] = static_cast<double>(store.printedBytes()) / 1e6;
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_DailyRunFullJournal)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
