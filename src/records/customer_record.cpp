/*
 * Converts CUSTFILE.DAT records between bytes and the customer field table, and reads and writes
 * them by record number. It looks a customer up by number, checking the number against the file
 * length before reading and against the stored number after.
 */
#include "records/customer_record.h"

namespace vantro::records {

CustomerRecord decodeCustomerRecord(std::span<const std::uint8_t> bytes) {
    return decodeFields(customerRecordFields, fixedRecord<kCustomerRecordLength>(bytes));
}

CustomerRecord decodeCustomerKeyFields(std::span<const std::uint8_t> bytes) {
    static constexpr std::array keyFields{customerRecordFields[1], customerRecordFields[2]};
    // Fails the build if entries 1 and 2 of the table stop being the number and the name.
    static_assert(keyFields[0].name == "customerNumber" && keyFields[1].name == "name");
    return decodeFields(keyFields, fixedRecord<kCustomerRecordLength>(bytes));
}

std::array<std::uint8_t, kCustomerRecordLength> encodeCustomerRecord(const CustomerRecord& record) {
    std::array<std::uint8_t, kCustomerRecordLength> bytes{};
    encodeFields(customerRecordFields, record, bytes);
    return bytes;
}

CustomerRecord readCustomerRecord(RecordIo& io, int slot, std::int64_t n) {
    return decodeCustomerRecord(io.readRecord(slot, n));
}

void writeCustomerRecord(RecordIo& io, int slot, std::int64_t n, const CustomerRecord& record) {
    io.writeRecord(slot, n, encodeCustomerRecord(record));
}

bool isFiledInIndex(const CustomerRecord& record, std::int64_t recordNumber) {
    // A record in use whose name is only blanks or only zero bytes is kept out of the index.
    return isInUse(record, recordNumber) && !isBlankOrZeroText(record.name);
}

std::optional<CustomerRecord> findCustomerByNumber(RecordIo& io, int slot, std::int64_t n) {
    if (n < 1 || n > customerCount(io.fileLength(slot))) return std::nullopt;
    CustomerRecord record = readCustomerRecord(io, slot, n);
    if (!isInUse(record, n)) return std::nullopt;
    return record;
}

} // namespace vantro::records
