// The store check on a store at the limits of the files: 32,767 customers (all filed
// under S), items, journal entries and sales records each, a key index built as the
// index rebuild builds it, and a year-to-date set. The store is sound, so every check
// runs over every record and finds nothing.
#include "maximum_store.h"
#include "records/byte_fields.h"
#include "records/index_builder.h"
#include "records/journal_record.h"
#include "records/sales_item_record.h"
#include "tools/check_command.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vantro;
namespace fs = std::filesystem;

constexpr int kMaxRecords = 32767;

std::vector<std::uint8_t> fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

void fillStore(const fs::path& machine) {
    const fs::path c = machine / "C";
    std::vector<records::JournalRecord> journal(kMaxRecords);
    std::vector<records::SalesItemRecord> sales(kMaxRecords);
    for (int n = 0; n < kMaxRecords; ++n) {
        auto& entry = journal[static_cast<std::size_t>(n)];
        entry.customerNumber = static_cast<std::int16_t>(1 + n % 100);
        entry.dayOfYear = static_cast<std::int16_t>(1 + n % 366);
        entry.cash = 10.5f + static_cast<float>(n % 50);
        auto& sale = sales[static_cast<std::size_t>(n)];
        sale.status = 'S';
        sale.soldMonth = static_cast<std::int16_t>(1 + n % 12);
        sale.soldDay = static_cast<std::int16_t>(1 + n % 28);
        sale.price = 19.95f;
    }
    bench::writeRecords(c / "JOURNAL.DAT", journal, records::encodeJournalRecord);
    bench::writeRecords(c / "SUBINV.DAT", sales, records::encodeSalesItemRecord);

    auto control = fileBytes(c / "CONTROL.DAT");
    records::putInt16(control, 104, kMaxRecords);
    records::putInt16(control, 106, kMaxRecords);
    writeBytes(c / "CONTROL.DAT", control);

    records::MemoryRecordIo io;
    io.open(1, records::kInventoryRecordLength, fileBytes(c / "INVENTRY.DAT"));
    io.open(2, records::kCustomerRecordLength, fileBytes(c / "CUSTFILE.DAT"));
    records::IndexBuilder index(records::KeptRecords{});
    index.fileInventory(io, 1, {});
    index.fileCustomers(io, 2, {});
    writeBytes(c / "FILEKEYS.DAT", index.bytes());
    writeBytes(c / "SJYTDCAT.DAT", std::vector<std::uint8_t>(4 * 254, 0));
}

const fs::path& maximumStore() {
    static const bench::ScratchDir dir{[] {
        fs::path machine = bench::makeMaximumStore("vantro-bench-check", kMaxRecords);
        fillStore(machine);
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
