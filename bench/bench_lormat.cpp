// Adding a customer with LORMAT to a file of 32,000 customers whose letter's chain of the
// key index is full (253 blocks of 126), so the new name starts a block at the end: the
// whole headless run, from the program's start to its menu after "Customer # added".
#include "headless_run.h"
#include "records/customer_record.h"
#include "records/index_builder.h"
#include "records/memory_record_io.h"
#include "records/record_file.h"
#include "scratch_store.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace vantro;

constexpr int kCustomers = 32000;
// The chain of K: 253 full blocks; the other customers are filed under L.
constexpr int kUnderK = 253 * 126;
const std::string kAddKing = "{F1}King Kong{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
                             "{Enter}{Enter}{Enter}{Enter}";

class FullChainStore {
  public:
    FullChainStore() {
        std::vector<records::CustomerRecord> customers(kCustomers);
        for (int n = 1; n <= kCustomers; ++n) {
            auto& c = customers[static_cast<std::size_t>(n - 1)];
            c.customerNumber = static_cast<std::int16_t>(n);
            c.name = (n <= kUnderK ? "KING " : "LANE ") + std::to_string(n);
        }
        customers_ = testsupport::toString(
            records::recordFileBytes(customers, records::encodeCustomerRecord));
        records::MemoryRecordIo io;
        io.open(1, records::kCustomerRecordLength, testsupport::toBytes(customers_));
        records::IndexBuilder builder(records::KeptRecords{});
        builder.fileCustomers(io, 1, {});
        index_ = testsupport::toString(builder.bytes());
        reset();
    }

    // The files as they were before any customer was added.
    void reset() const {
        bench::writeFile(scratch_.file("CUSTFILE.DAT"), customers_);
        bench::writeFile(scratch_.file("FILEKEYS.DAT"), index_);
    }
    const std::filesystem::path& machine() const { return scratch_.machine(); }

  private:
    bench::ScratchStore scratch_;
    std::string customers_;
    std::string index_;
};

void BM_AddCustomerToAFullChain(benchmark::State& state) {
    static const FullChainStore store;
    for (auto _ : state) {
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
        const suite::Outcome outcome = bench::runHeadless(store.machine(), "LORMAT", kAddKing);
        if (outcome.line != "ended: waiting for a key in LORMAT")
            state.SkipWithError(outcome.line.c_str());
    }
    state.counters["customers"] = kCustomers;
}
BENCHMARK(BM_AddCustomerToAFullChain)->Unit(benchmark::kMillisecond);

} // namespace
