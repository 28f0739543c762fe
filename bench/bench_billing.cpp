// Billing on the largest files its numbers allow: statements for 32,767 customers over
// a journal of 32,767 entries, laid out in memory and printed by a headless run.
#include "billing/statement.h"
#include "billing/statement_text.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/pc/machine.h"
#include "records/customer_record.h"
#include "records/journal_record.h"
#include "scratch_store.h"
#include "suite/all_programs.h"
#include "suite/supervisor.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace vantro;

// 32,767 is the largest value a std::int16_t holds, and customer numbers and record counts are
// cast to that type below.
constexpr int kEntries = 32767;
constexpr int kCustomers = 32767;
const char* const kClock = "11-30-2026 18:00:00";

// Every customer has an entry or two, spread over the year, a fifth of them payments;
// one in sixteen is purged.
std::vector<records::JournalRecord> fullJournal() {
    std::vector<records::JournalRecord> journal;
    for (int i = 1; i <= kEntries; ++i) {
        records::JournalRecord e;
        // The result is always between 1 and kCustomers; for example, i = 1 gives customer 8 and i
        // = 4681 gives customer 1.
        e.customerNumber = static_cast<std::int16_t>((i * 7) % kCustomers + 1);
        // Entries with i = 364 and i = 365 fall on days 365 and 1, so days cycle through 1 to 365;
        // every sixteenth entry gets day 0.
        e.dayOfYear = static_cast<std::int16_t>(i % 16 == 0 ? 0 : 1 + i % 365);
        e.invoiceNumber = static_cast<float>(i);
        // Every fifth entry is a payment of -12.50; the rest are charges from 0.25 to 96.25.
        e.charge = i % 5 == 0 ? -12.5f : static_cast<float>(i % 97) + 0.25f;
        // Tax is 7% of the charge, so payments carry a negative tax.
        e.tax = 0.07f * e.charge;
        journal.push_back(e);
    }
    return journal;
}

std::vector<records::CustomerRecord> fullCustomerFile() {
    std::vector<records::CustomerRecord> customers;
    for (int n = 1; n <= kCustomers; ++n) {
        records::CustomerRecord c;
        c.customerNumber = static_cast<std::int16_t>(n);
        c.name = "CUSTOMER " + std::to_string(n);
        c.boxOrStreet = "1 MAIN STREET";
        c.cityProv = "SPRINGFIELD";
        c.postalCode = "A1B2C3";
        // Balances run from 1.50 to 50.50.
        c.balance = static_cast<float>(n % 50) + 1.5f;
        customers.push_back(c);
    }
    return customers;
}

// What the program does between reading the files and printing: the journal sorted
// by customer once, and each statement laid out as text.
void BM_LayOutAllStatements(benchmark::State& state) {
    const std::vector<records::JournalRecord> journal = fullJournal();
    const std::vector<records::CustomerRecord> customers = fullCustomerFile();
    // This is the same date as kClock and the "11/30/26" page heads.
    const billing::StatementCalendar calendar({11, 30, 26});
    for (auto _ : state) {
        // The entries are rebuilt in every iteration, so the timed work includes adding and
        // finishing the whole journal, not only the layout.
        billing::AccountEntries entries(1, kCustomers);
        entries.add(journal);
        entries.finish();
        // The total length of all text lines is kept only so the layout work has a result to hand
        // to DoNotOptimize.
        std::size_t bytes = 0;
        for (const records::CustomerRecord& c : customers) {
            const billing::Statement statement =
                billing::layOutStatement(c.balance, entries.of(c.customerNumber), calendar);
            for (const std::string& line : billing::pageHeadLines(c, "11/30/26", 1))
                bytes += line.size();
            for (const billing::StatementLine& line : statement.lines)
                bytes += billing::statementLineText(line).size();
            for (const std::string& line : billing::closingLines(statement))
                bytes += line.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["customers"] = kCustomers;
}
// Wall-clock time is used.
BENCHMARK(BM_LayOutAllStatements)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole run, headless: every statement to LPT1.PRN.
void BM_PrintAllStatements(benchmark::State& state) {
    // The files are written once, outside the timing, as encoded records.
    bench::ScratchStore store;
    std::string journalBytes, customerBytes;
    for (const records::JournalRecord& e : fullJournal())
        bench::appendRecord(journalBytes, records::encodeJournalRecord(e));
    for (const records::CustomerRecord& c : fullCustomerFile())
        bench::appendRecord(customerBytes, records::encodeCustomerRecord(c));
    bench::writeFile(store.file("JOURNAL.DAT"), journalBytes);
    bench::writeFile(store.file("CUSTFILE.DAT"), customerBytes);
    // The journal count is set to match the 32,767 records just written.
    store.setJournalCount(kEntries);

    suite::ProgramRegistry registry;
    suite::registerAllPrograms(registry);
    const std::vector<platform::ScriptStep> script =
        platform::parseKeyScript("{Enter}{Enter}{Enter}{Enter}");
    for (auto _ : state) {
        // Each run starts without the previous run's printout.
        std::filesystem::remove(store.machine() / "LPT1.PRN");
        // A new backend, machine and supervisor are made in each iteration, so the key script
        // starts again from its first key.
        platform::HeadlessBackend backend(script, nullptr, false);
        platform::Machine machine(store.machine(), platform::loadMachineConfig(store.machine()),
                                  backend, platform::Clock(store.machine(), kClock));
        suite::Supervisor supervisor(machine, registry, true);
        const suite::Outcome outcome = supervisor.run("WENDRA");
        // This is the line the supervisor returns once the four Enters are used up and WENDRA
        // waits for another key; any other line marks the run as an error.
        if (outcome.line != "ended: waiting for a key in WENDRA")
            state.SkipWithError(outcome.line.c_str());
    }
    state.counters["customers"] = kCustomers;
}
BENCHMARK(BM_PrintAllStatements)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
