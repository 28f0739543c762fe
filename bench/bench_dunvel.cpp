// The customer inquiry, headless, on the largest files its numbers allow: one
// customer's transactions on a journal of 32,767 entries, and the overdue accounts
// of 32,767 customers.
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/pc/machine.h"
#include "records/customer_record.h"
#include "records/journal_record.h"
#include "scratch_store.h"
#include "suite/all_programs.h"
#include "suite/supervisor.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace vantro;

constexpr int kEntries = 32767;
constexpr int kCustomers = 32767;
// Customer 250 has an entry in every 500 of the journal: 66 lines, eleven pages.
constexpr int kCustomerAsked = 250;
constexpr int kPagesOfTheCustomer = 11;
const char* const kClock = "11-30-2026 18:00:00";
const std::string kWaiting = "ended: waiting for a key in DUNVEL";

// A hard-disk store with a full journal and a full customer file, a third of the
// customers owing a dollar or more.
class LargeStore {
  public:
    LargeStore() {
        std::string journal;
        for (int i = 1; i <= kEntries; ++i) {
            records::JournalRecord e;
            e.customerNumber = static_cast<std::int16_t>(i % 500 + 1);
            e.dayOfYear = static_cast<std::int16_t>(i % 16 == 0 ? 0 : 1 + i % 365);
            e.invoiceNumber = static_cast<float>(i);
            e.cash = static_cast<float>(i % 97) + 0.25f;
            e.charge = i % 5 == 0 ? -12.5f : 0.0f;
            e.tax = 0.07f * e.cash;
            e.sales = e.cash;
            bench::appendRecord(journal, records::encodeJournalRecord(e));
        }
        bench::writeFile(file("JOURNAL.DAT"), journal);

        std::string customers;
        for (int n = 1; n <= kCustomers; ++n) {
            records::CustomerRecord c;
            c.customerNumber = static_cast<std::int16_t>(n);
            c.name = "CUSTOMER " + std::to_string(n);
            c.telephone = "555-0100";
            c.postalCode = "A1B2C3";
            c.balance = static_cast<float>(n % 3) * 7.5f - 0.5f;
            bench::appendRecord(customers, records::encodeCustomerRecord(c));
        }
        bench::writeFile(file("CUSTFILE.DAT"), customers);

        store_.setJournalCount(kEntries);
    }

    const fs::path& machine() const { return store_.machine(); }

  private:
    fs::path file(const std::string& name) const { return store_.file(name); }

    bench::ScratchStore store_;
};

// Runs DUNVEL on the keys until they are used up at the end of the list.
void runInquiry(benchmark::State& state, const std::string& keys) {
    LargeStore store;
    suite::ProgramRegistry registry;
    suite::registerAllPrograms(registry);
    const std::vector<platform::ScriptStep> script = platform::parseKeyScript(keys);
    for (auto _ : state) {
        platform::HeadlessBackend backend(script, nullptr, false);
        platform::Machine machine(store.machine(), platform::loadMachineConfig(store.machine()),
                                  backend, platform::Clock(store.machine(), kClock));
        suite::Supervisor supervisor(machine, registry, true);
        const suite::Outcome outcome = supervisor.run("DUNVEL");
        if (outcome.line != kWaiting) state.SkipWithError(outcome.line.c_str());
    }
}

// The customer by number, then a key for every full page of the listing.
void BM_OneCustomerInquiry(benchmark::State& state) {
    std::string keys = "1{Enter}" + std::to_string(kCustomerAsked) + "{Enter}";
    for (int page = 0; page < kPagesOfTheCustomer; ++page)
        keys += "{Enter}";
    runInquiry(state, keys);
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_OneCustomerInquiry)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every customer from 1 to the end, on screen.
void BM_OverdueAccounts(benchmark::State& state) {
    runInquiry(state, "2{Enter}{Enter}{Enter}");
    state.counters["customers"] = kCustomers;
}
BENCHMARK(BM_OverdueAccounts)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
