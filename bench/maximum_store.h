/*
 * Builds on-disk stores at the record limits for the benchmarks. makeMaximumStore runs the set-up
 * into a per-process temporary directory, then overwrites the customer and inventory files with
 * full record sets. fillEveryFile has to come after it on the same directory, because it patches
 * the set-up's CONTROL.DAT and builds the key index from the inventory and customer files already
 * written there. writeRecords, fileBytes and writeBytes are the byte helpers both of them use.
 * ScratchDir is for a caller that holds a path and wants it removed on destruction.
 */
#pragma once

// A store at the limits of the files, for the benchmarks: 32,767 customers, all filed
// under S, and as many items as asked for, in a machine directory removed when the
// process ends.
#include "records/byte_fields.h"
#include "records/customer_record.h"
#include "records/index_builder.h"
#include "records/inventory_record.h"
#include "records/journal_record.h"
#include "records/memory_record_io.h"
#include "records/record_file.h"
#include "records/sales_item_record.h"
#include "support/bytes.h"
#include "support/host_files.h"
#include "tools/setup_command.h"

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace vantro::bench {

namespace fs = std::filesystem;

// 32,767 is the largest std::int16_t, the type the customer numbers and the control counts below
// are stored in.
inline constexpr int kMaxRecords = 32767;

template <class Record, class Encode>
void writeRecords(const fs::path& file, const std::vector<Record>& records, Encode encode) {
    // Replaces the whole file rather than appending to it.
    testsupport::writeFile(file, testsupport::toString(records::recordFileBytes(records, encode)));
}

// A directory removed with its contents when the process ends.
struct ScratchDir {
    fs::path path;
    ~ScratchDir() {
        std::error_code ec;
        // Uses the error_code overload so the destructor never throws; a failed removal is
        // ignored.
        fs::remove_all(path, ec);
    }
};

inline fs::path makeMaximumStore(const std::string& name, int items) {
    // The process id keeps concurrent benchmark processes apart, and remove_all clears anything
    // left behind by an earlier process that had the same id.
    fs::path machine = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(machine);
    std::ostringstream out, err;
    // The set-up's normal output is dropped; only its error text reaches the exception.
    if (tools::runSetupCommand({machine.string()}, out, err) != 0)
        throw std::runtime_error(err.str());
    // Customer numbers run from 1 to 32,767, each stored at index n - 1.
    std::vector<records::CustomerRecord> customers(32767);
    for (int n = 1; n <= 32767; ++n) {
        customers[static_cast<std::size_t>(n - 1)].customerNumber = static_cast<std::int16_t>(n);
        customers[static_cast<std::size_t>(n - 1)].name = "SMITH " + std::to_string(n);
    }
    writeRecords(machine / "C" / "CUSTFILE.DAT", customers, records::encodeCustomerRecord);
    std::vector<records::InventoryRecord> inventory(static_cast<std::size_t>(items));
    for (int i = 0; i < items; ++i) {
        auto& item = inventory[static_cast<std::size_t>(i)];
        // Item numbers start with letters cycling through A to Z, so item 27 becomes "B27".
        item.itemNumber = std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i);
        // Descriptions cycle through 23 lowercase letters, so item 25 becomes "c ITEM 25".
        item.description =
            std::string(1, static_cast<char>('a' + i % 23)) + " ITEM " + std::to_string(i);
    }
    writeRecords(machine / "C" / "INVENTRY.DAT", inventory, records::encodeInventoryRecord);
    return machine;
}

inline std::vector<std::uint8_t> fileBytes(const fs::path& file) {
    return testsupport::toBytes(testsupport::readFile(file));
}

inline void writeBytes(const fs::path& file, std::span<const std::uint8_t> bytes) {
    testsupport::writeFile(file, testsupport::toString(bytes));
}

// Fills a maximum store's other files to the limit too: 32,767 journal entries and
// sales records (both counted in CONTROL.DAT), the key index built as the index
// rebuild builds it, and a year-to-date set.
inline void fillEveryFile(const fs::path& machine) {
    const fs::path c = machine / "C";
    std::vector<records::JournalRecord> journal(kMaxRecords);
    std::vector<records::SalesItemRecord> sales(kMaxRecords);
    // Journal customers cycle from 1 to 100 and days from 1 to 366; sales months cycle from 1 to
    // 12 and days from 1 to 28.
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
    writeRecords(c / "JOURNAL.DAT", journal, records::encodeJournalRecord);
    writeRecords(c / "SUBINV.DAT", sales, records::encodeSalesItemRecord);

    auto control = fileBytes(c / "CONTROL.DAT");
    // Writes kMaxRecords at byte offsets 104 and 106 of the set-up's control record in place, so
    // the rest of that record keeps its set-up values.
    records::putInt16(control, 104, kMaxRecords);
    records::putInt16(control, 106, kMaxRecords);
    writeBytes(c / "CONTROL.DAT", control);

    records::MemoryRecordIo io;
    // Channels 1 and 2 must carry the matching record lengths, because fileInventory and
    // fileCustomers read their records through these channel numbers.
    io.open(1, records::kInventoryRecordLength, fileBytes(c / "INVENTRY.DAT"));
    io.open(2, records::kCustomerRecordLength, fileBytes(c / "CUSTFILE.DAT"));
    records::IndexBuilder index(records::KeptRecords{});
    index.fileInventory(io, 1, {});
    index.fileCustomers(io, 2, {});
    writeBytes(c / "FILEKEYS.DAT", index.bytes());
    // A zero-filled file of 4 × 254 = 1,016 bytes.
    writeBytes(c / "SJYTDCAT.DAT", std::vector<std::uint8_t>(4 * 254, 0));
}

} // namespace vantro::bench
