// The customer listing in name order of one letter holding 32,000 customers (a chain
// of 254 index blocks), run headless on the screen and skipped through after the first
// form; and the name sort of that letter alone.
#include "customer_listing/listing_steps.h"
#include "headless_run.h"
#include "records/customer_record.h"
#include "records/record_file.h"
#include "scratch_store.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace vantro;
using bench::runHeadless;

constexpr int kCustomers = 32000;
// Screen, all customers, name order from S to S, Skip at the first form, a key at the end.
const char* const kKeys = "{Enter}{Enter}SSSSx";

// "S" names in no particular order, some of them shared.
std::string customerName(int n) {
    const auto scrambled = static_cast<std::uint32_t>(n) * 2654435761U;
    return "S" + std::to_string(scrambled % 20000U) + ", CUSTOMER";
}

// A hard-disk store whose customers are all filed under S, the index built by the
// index rebuild program.
class OneLetterStore {
  public:
    OneLetterStore() {
        std::vector<records::CustomerRecord> customers(kCustomers);
        for (int n = 1; n <= kCustomers; ++n) {
            auto& c = customers[static_cast<std::size_t>(n - 1)];
            c.customerNumber = static_cast<std::int16_t>(n);
            c.name = customerName(n);
            c.balance = static_cast<float>(n % 100);
        }
        bench::writeFile(scratch_.file("CUSTFILE.DAT"),
                         testsupport::toString(
                             records::recordFileBytes(customers, records::encodeCustomerRecord)));
        if (runHeadless(machine(), "VOSKER", "C").line != "ended: start OBRIN")
            throw std::runtime_error("the index rebuild failed");
    }

    const fs::path& machine() const { return scratch_.machine(); }

  private:
    bench::ScratchStore scratch_;
};

const OneLetterStore& store() {
    static const OneLetterStore s;
    return s;
}

void BM_NameOrderLetterHeadless(benchmark::State& state) {
    const fs::path& machineDir = store().machine();
    for (auto _ : state) {
        const suite::Outcome outcome = runHeadless(machineDir, "PARQUIN", kKeys);
        if (outcome.line != "ended: start LORMAT") state.SkipWithError(outcome.line.c_str());
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["customers"] = kCustomers;
}
BENCHMARK(BM_NameOrderLetterHeadless)->Unit(benchmark::kMillisecond);

// The sort alone, from the letter's names in chain order.
void BM_NameSortOfTheLetter(benchmark::State& state) {
    std::vector<customer_listing::Candidate> chain(kCustomers);
    for (int n = 1; n <= kCustomers; ++n) {
        auto& c = chain[static_cast<std::size_t>(n - 1)];
        c.customerNumber = static_cast<std::int16_t>(n);
        c.name = customerName(n);
        c.name.resize(40, ' ');
    }
    for (auto _ : state) {
        std::vector<customer_listing::Candidate> candidates = chain;
        customer_listing::sortByName(candidates);
        benchmark::DoNotOptimize(candidates.data());
    }
}
BENCHMARK(BM_NameSortOfTheLetter)->Unit(benchmark::kMillisecond);

} // namespace
