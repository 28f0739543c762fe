#pragma once

// A store at the limits of the files, for the benchmarks: 32,767 customers, all filed
// under S, and as many items as asked for, in a machine directory removed when the
// process ends.
#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/record_file.h"
#include "tools/setup_command.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace vantro::bench {

namespace fs = std::filesystem;

template <class Record, class Encode>
void writeRecords(const fs::path& file, const std::vector<Record>& records, Encode encode) {
    const auto bytes = records::recordFileBytes(records, encode);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// A directory removed with its contents when the process ends.
struct ScratchDir {
    fs::path path;
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

inline fs::path makeMaximumStore(const std::string& name, int items) {
    fs::path machine = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(machine);
    std::ostringstream out, err;
    if (tools::runSetupCommand({machine.string()}, out, err) != 0)
        throw std::runtime_error(err.str());
    std::vector<records::CustomerRecord> customers(32767);
    for (int n = 1; n <= 32767; ++n) {
        customers[static_cast<std::size_t>(n - 1)].customerNumber = static_cast<std::int16_t>(n);
        customers[static_cast<std::size_t>(n - 1)].name = "SMITH " + std::to_string(n);
    }
    writeRecords(machine / "C" / "CUSTFILE.DAT", customers, records::encodeCustomerRecord);
    std::vector<records::InventoryRecord> inventory(static_cast<std::size_t>(items));
    for (int i = 0; i < items; ++i) {
        auto& item = inventory[static_cast<std::size_t>(i)];
        item.itemNumber = std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i);
        item.description =
            std::string(1, static_cast<char>('a' + i % 23)) + " ITEM " + std::to_string(i);
    }
    writeRecords(machine / "C" / "INVENTRY.DAT", inventory, records::encodeInventoryRecord);
    return machine;
}

} // namespace vantro::bench
