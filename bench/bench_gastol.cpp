// The sales screen on a store at the limits of its files (32,767 items, customers,
// journal entries and sales records, full index chains): finding an item by text,
// accepting a sale of ten lines, and listing the rentals out.
#include "common/disk_change_target.h"
#include "maximum_store.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/pc/machine.h"
#include "records/byte_fields.h"
#include "records/category_totals.h"
#include "records/index_builder.h"
#include "records/journal_record.h"
#include "records/key_index.h"
#include "records/memory_record_io.h"
#include "records/sale.h"
#include "records/sales_item_record.h"
#include "suite/all_programs.h"
#include "suite/supervisor.h"
#include "tools/disk_record_io.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

namespace fs = std::filesystem;
using namespace vantro;

constexpr int kMaxRecords = 32767;
const char* const kClock = "11-30-2026 18:00:00";

using bench::fileBytes;
using bench::writeBytes;

// A full journal less one entry (room for the sale), a full sales file less ten records,
// every third sales record a rental out, and the key index of every item and customer.
void fillStore(const fs::path& machine) {
    const fs::path c = machine / "C";
    std::vector<records::JournalRecord> journal(kMaxRecords - 1);
    std::vector<records::SalesItemRecord> sales(kMaxRecords - 10);
    for (std::size_t n = 0; n < journal.size(); ++n) {
        journal[n].customerNumber = static_cast<std::int16_t>(1 + n % 100);
        journal[n].dayOfYear = static_cast<std::int16_t>(1 + n % 334);
        journal[n].invoiceNumber = static_cast<float>(n + 1);
        journal[n].cash = 10.5f;
    }
    for (std::size_t n = 0; n < sales.size(); ++n) {
        auto& sale = sales[n];
        sale.status = 'B';
        sale.itemRecordNumber = static_cast<std::int16_t>(1 + n % kMaxRecords);
        sale.customerNumber = static_cast<std::int16_t>(1 + n % kMaxRecords);
        sale.soldMonth = static_cast<std::int16_t>(1 + n % 11);
        sale.soldDay = static_cast<std::int16_t>(1 + n % 28);
        sale.soldYear = 26;
        if (n % 3 == 0) {
            sale.expiryMonth = static_cast<std::int16_t>(1 + n % 12);
            sale.expiryDay = static_cast<std::int16_t>(1 + n % 28);
            sale.expiryYear = 26;
        }
        sale.price = 3.95f;
        sale.itemCount = 1;
    }
    bench::writeRecords(c / "JOURNAL.DAT", journal, records::encodeJournalRecord);
    bench::writeRecords(c / "SUBINV.DAT", sales, records::encodeSalesItemRecord);
    auto control = fileBytes(c / "CONTROL.DAT");
    records::putInt16(control, 104, static_cast<std::int16_t>(sales.size()));
    records::putInt16(control, 106, static_cast<std::int16_t>(journal.size()));
    writeBytes(c / "CONTROL.DAT", control);

    records::MemoryRecordIo io;
    io.open(1, records::kInventoryRecordLength, fileBytes(c / "INVENTRY.DAT"));
    io.open(2, records::kCustomerRecordLength, fileBytes(c / "CUSTFILE.DAT"));
    records::KeptRecords kept;
    for (auto& record : kept)
        record = std::vector<std::uint8_t>(records::kCategoryRecordLength, 0);
    records::IndexBuilder index(kept);
    index.fileInventory(io, 1, {});
    index.fileCustomers(io, 2, {});
    writeBytes(c / "FILEKEYS.DAT", index.bytes());
}

const fs::path& maximumStore() {
    static const bench::ScratchDir dir{[] {
        fs::path machine = bench::makeMaximumStore("vantro-bench-gastol", kMaxRecords);
        fillStore(machine);
        return machine;
    }()};
    return dir.path;
}

// An item found through the index by a text its number contains (the last item of its
// letter's chain, so the whole chain is walked), as the sales screen's Item asks it.
void BM_FindItemByText(benchmark::State& state) {
    const fs::path& machine = maximumStore();
    platform::Disk disk(machine, platform::loadMachineConfig(machine));
    tools::DiskRecordIo io(disk);
    io.open(1, "FILEKEYS.DAT", records::kKeyBlockLength);
    io.open(2, "C:INVENTRY.DAT", records::kInventoryRecordLength);
    // Item numbers are a letter and the record number less one: Z32759 is the last Z.
    for (auto _ : state) {
        const auto found = records::findKey(io, 1, 2, records::itemNumberSection, "Z32759");
        if (!found) state.SkipWithError("not found");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindItemByText)->Unit(benchmark::kMillisecond);

// A sale of ten lines worked out and written, note and all, on the disk; the counts
// are put back after each, outside the timing.
void BM_AcceptASaleOfTenLines(benchmark::State& state) {
    const fs::path& machine = maximumStore();
    const fs::path controlFile = machine / "C" / "CONTROL.DAT";
    const auto control = fileBytes(controlFile);
    platform::Disk disk(machine, platform::loadMachineConfig(machine));
    tools::DiskRecordIo io(disk);
    const records::SaleFiles files = records::saleFiles(records::decodeControlRecord(control));
    std::map<std::string, int> slots;
    int slot = 1;
    for (const std::string& name : {files.control, files.journal, files.salesItems,
                                    files.inventory, files.customers, files.keys}) {
        const std::size_t length = name == files.control     ? records::kControlRecordLength
                                   : name == files.journal   ? records::kJournalRecordLength
                                   : name == files.salesItems ? records::kSalesItemRecordLength
                                   : name == files.inventory ? records::kInventoryRecordLength
                                   : name == files.customers ? records::kCustomerRecordLength
                                                             : records::kKeyBlockLength;
        io.open(slot, name, length);
        slots[name] = slot++;
    }
    common::DiskChangeTarget target(
        disk, [](const std::function<platform::Status()>& op) { return op().ok(); }, slots, 15);
    records::Sale sale;
    sale.customerNumber = 7;
    sale.invoiceNumber = kMaxRecords;
    sale.today = {11, 30, 26, 334};
    for (int i = 0; i < 10; ++i) {
        records::SaleLine line;
        line.itemRecordNumber = static_cast<std::int16_t>(1000 + 997 * i);
        line.rental = i % 2 == 0;
        line.priceLevel = i % 3 == 0 ? 'B' : 'A';
        line.unitPriceCents = 395;
        line.taxRate = 7;
        line.category = static_cast<char>('A' + i);
        line.due = {12, 1, 26, 0};
        sale.lines.push_back(line);
    }
    sale.tenders.charge = records::totalCents(sale);
    for (auto _ : state) {
        const records::SalePlan plan = records::planSale(target, files, sale);
        if (records::makeChange(target, plan.note) != records::ChangeOutcome::done)
            state.SkipWithError("the sale was not recorded");
        state.PauseTiming();
        writeBytes(controlFile, control);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AcceptASaleOfTenLines)->Unit(benchmark::kMillisecond);

// F3 on the screen: every rental out of the full sales file, oldest due first, and
// the first page; the run includes the program's start.
void BM_ListRentalsOut(benchmark::State& state) {
    const fs::path& machine = maximumStore();
    suite::ProgramRegistry registry;
    suite::registerAllPrograms(registry);
    const std::vector<platform::ScriptStep> script = platform::parseKeyScript("3S");
    for (auto _ : state) {
        platform::HeadlessBackend backend(script, nullptr, false);
        platform::Machine pc(machine, platform::loadMachineConfig(machine), backend,
                             platform::Clock(machine, kClock));
        suite::Supervisor supervisor(pc, registry, true);
        const suite::Outcome outcome = supervisor.run("GASTOL");
        if (outcome.line != "ended: waiting for a key in GASTOL")
            state.SkipWithError(outcome.line.c_str());
    }
}
BENCHMARK(BM_ListRentalsOut)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
