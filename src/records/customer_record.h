#pragma once

#include "records/record_io.h"
#include "records/record_layout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// CUSTFILE.DAT: one 154-byte record per customer. A customer's number is its record
// number; a record whose customerNumber is 0 is a deleted customer.
namespace vantro::records {

inline constexpr std::size_t kCustomerRecordLength = 154;

struct CustomerRecord {
    std::int16_t taxNumberPart2 = 0;
    std::int16_t customerNumber = 0;
    std::string name;
    std::string boxOrStreet;
    std::string cityProv;
    std::string postalCode;
    std::string telephone;
    std::int16_t taxNumber = 0; // 0: taxable
    float balance = 0;          // positive when the customer owes the store
    std::string remarks1;
    std::string remarks2;
    std::string remarks3;
};

inline constexpr std::array<FieldSpec<CustomerRecord>, 12> customerRecordFields{{
    {"taxNumberPart2", 0, 2, &CustomerRecord::taxNumberPart2},
    {"customerNumber", 2, 2, &CustomerRecord::customerNumber},
    {"name", 4, 40, &CustomerRecord::name},
    {"boxOrStreet", 44, 25, &CustomerRecord::boxOrStreet},
    {"cityProv", 69, 19, &CustomerRecord::cityProv},
    {"postalCode", 88, 6, &CustomerRecord::postalCode},
    {"telephone", 94, 8, &CustomerRecord::telephone},
    {"taxNumber", 102, 2, &CustomerRecord::taxNumber},
    {"balance", 104, 4, &CustomerRecord::balance},
    {"remarks1", 108, 8, &CustomerRecord::remarks1},
    {"remarks2", 116, 30, &CustomerRecord::remarks2},
    {"remarks3", 146, 8, &CustomerRecord::remarks3},
}};
static_assert(coversRecord(customerRecordFields, kCustomerRecordLength));

CustomerRecord decodeCustomerRecord(std::span<const std::uint8_t> bytes);
// Only what filing a customer in the key index looks at, the number and the name, for
// walks over the whole file; the other fields stay empty.
CustomerRecord decodeCustomerKeyFields(std::span<const std::uint8_t> bytes);
// A real that overflows is stored as the largest of its sign (records/mbf.h).
std::array<std::uint8_t, kCustomerRecordLength> encodeCustomerRecord(const CustomerRecord& record);

CustomerRecord readCustomerRecord(RecordIo& io, int slot, std::int64_t n);
void writeCustomerRecord(RecordIo& io, int slot, std::int64_t n, const CustomerRecord& record);

// The customer records of a file of this length: its numbered records.
constexpr std::int64_t customerCount(std::int64_t fileLength) {
    return numberedRecords(fileLength, kCustomerRecordLength);
}

// In use: the record carries its own record number (1 or more).
constexpr bool isInUse(const CustomerRecord& record, std::int64_t recordNumber) {
    return record.customerNumber >= 1 && record.customerNumber == recordNumber;
}

constexpr bool isTaxable(const CustomerRecord& record) {
    return record.taxNumber == 0;
}

// What the index rebuild files under the name: a record in use with a name.
bool isFiledInIndex(const CustomerRecord& record, std::int64_t recordNumber);

// Customer n of the file open in the slot. A number outside 1 to customerCount is
// refused without reading; a record that does not carry the number n is refused
// after reading.
std::optional<CustomerRecord> findCustomerByNumber(RecordIo& io, int slot, std::int64_t n);

} // namespace vantro::records
