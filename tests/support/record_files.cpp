/*
 * Builds and reads test record data. recordBytes slices one record out of a file's bytes,
 * customerRecord fills a customer with fixed placeholder fields, and customerKeyIndex files
 * customers into an in-memory key index and returns that index's bytes.
 */
#include "support/record_files.h"

#include "records/key_index.h"
#include "records/memory_record_io.h"

namespace vantro::testsupport {

std::string recordBytes(const std::string& file, std::size_t recordLength, std::int64_t n) {
    const std::size_t start = static_cast<std::size_t>(n - 1) * recordLength;
    // Record 3 of 100-byte records starts at byte 200; a record cut short by the end of the file
    // comes back short from substr.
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
    // The index starts as a zero-filled in-memory file of 82 key blocks in slot 1.
    index.open(kSlot, records::kKeyBlockLength,
               std::vector<std::uint8_t>(records::kKeyBlockLength * 82, 0));
    for (std::size_t i = 0; i < customers.size(); ++i) {
        const auto recordNumber = static_cast<std::int64_t>(i + 1);
        const records::CustomerRecord& c = customers[i];
        // Customers the index would not file are skipped, but the customers after them keep their
        // record numbers, which are positions counted from 1.
        if (!records::isFiledInIndex(c, recordNumber)) continue;
        records::addKey(index, kSlot, records::customerNameSection,
                        records::keyLetterIndex(c.name.front()), recordNumber);
    }
    return toString(index.bytes(kSlot));
}

} // namespace vantro::testsupport
