#include "support/test_store.h"

#include "records/key_index.h"
#include "records/memory_record_io.h"

#include <fstream>
#include <stdexcept>

namespace vantro::testsupport {

TestStore::TestStore(const std::vector<std::string>& setupOptions)
    : machine_(dir_.path() / "store") {
    std::vector<std::string> args{"setup", machine_.string()};
    args.insert(args.end(), setupOptions.begin(), setupOptions.end());
    CommandResult setup = runVantro(args);
    if (setup.exitStatus != 0) throw std::runtime_error("vantro setup failed: " + setup.err);
    for (const std::string& option : setupOptions)
        if (option == "--diskette") dataDrive_ = 'B';
}

void TestStore::write(const std::string& name, std::string_view bytes) const {
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + name);
}

std::string TestStore::read(const std::string& name) const {
    return readFile(file(name));
}

records::ControlRecord TestStore::control() const {
    const std::string bytes = read("CONTROL.DAT");
    return records::decodeControlRecord(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

void TestStore::setControl(const records::ControlRecord& control) const {
    const auto bytes = records::encodeControlRecord(control);
    write("CONTROL.DAT",
          std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void TestStore::setJournalCount(int count) const {
    records::ControlRecord c = control();
    c.journalCount = static_cast<std::int16_t>(count);
    setControl(c);
}

void TestStore::addMachineSettings(std::string_view lines) const {
    std::ofstream out(machine_ / "machine.conf", std::ios::binary | std::ios::app);
    out << '\n' << lines << '\n';
}

std::vector<std::string> TestStore::printedLines() const {
    const std::string printed = readFile(machine_ / "LPT1.PRN");
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = printed.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(printed.substr(start, end - start));
    if (start < printed.size()) lines.push_back(printed.substr(start));
    return lines;
}

std::string recordBytes(const std::string& file, std::size_t recordLength, std::int64_t n) {
    const std::size_t start = static_cast<std::size_t>(n - 1) * recordLength;
    if (n < 1 || start >= file.size()) return {};
    return file.substr(start, recordLength);
}

records::CustomerRecord customerRecord(int number, std::string name, float balance) {
    records::CustomerRecord c;
    c.customerNumber = static_cast<std::int16_t>(number);
    c.name = std::move(name);
    c.boxOrStreet = "BOX " + std::to_string(number);
    c.cityProv = "TOWN";
    c.postalCode = "A1B2C3";
    c.telephone = "555-0100";
    c.balance = balance;
    return c;
}

std::string customerKeyIndex(const std::vector<records::CustomerRecord>& customers) {
    constexpr int kSlot = 1;
    records::MemoryRecordIo index;
    index.open(kSlot, records::kKeyBlockLength,
               std::vector<std::uint8_t>(records::kKeyBlockLength * 82, 0));
    for (std::size_t i = 0; i < customers.size(); ++i) {
        const auto recordNumber = static_cast<std::int64_t>(i + 1);
        const records::CustomerRecord& c = customers[i];
        if (!records::isFiledInIndex(c, recordNumber)) continue;
        records::addKey(index, kSlot, records::customerNameSection,
                        records::keyLetterIndex(c.name.front()), recordNumber);
    }
    const std::vector<std::uint8_t>& bytes = index.bytes(kSlot);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace vantro::testsupport
