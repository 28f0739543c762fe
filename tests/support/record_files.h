#pragma once

#include "records/customer_record.h"
#include "records/record_file.h"
#include "records/record_layout.h"
#include "support/bytes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The bytes of record files, made and taken apart by tests.
namespace vantro::testsupport {

// The bytes of a record file holding the records in order.
template <class Record, class Encode>
std::string recordFile(const std::vector<Record>& records, Encode encode) {
    return toString(records::recordFileBytes(records, encode));
}

// Records by their numbers, each encoded by `encode`: the bytes a run should write.
template <class Record, class Encode>
std::map<int, std::string> encodedRecords(const std::map<int, Record>& records, Encode encode) {
    std::map<int, std::string> bytes;
    for (const auto& [n, record] : records)
        bytes[n] = toString(encode(record));
    return bytes;
}

// Record n (from 1) of a record file's bytes; empty beyond the end.
std::string recordBytes(const std::string& file, std::size_t recordLength, std::int64_t n);

// Every whole record of a record file's bytes, decoded by `decode` (for example
// records::decodeCustomerRecord); a part of a record at the end is left out.
template <class Decode>
auto decodeRecords(const std::string& file, std::size_t recordLength, Decode decode) {
    std::vector<std::invoke_result_t<Decode, std::span<const std::uint8_t>>> decoded;
    const auto bytes = asBytes(file);
    for (std::size_t at = 0; at + recordLength <= bytes.size(); at += recordLength)
        decoded.push_back(decode(bytes.subspan(at, recordLength)));
    return decoded;
}

// The field of a record layout by its name.
template <class Record, std::size_t N>
const records::FieldSpec<Record>&
fieldNamed(const std::array<records::FieldSpec<Record>, N>& fields, std::string_view name) {
    const auto found = std::ranges::find(fields, name, &records::FieldSpec<Record>::name);
    if (found == fields.end()) throw std::invalid_argument("no field " + std::string(name));
    return *found;
}

// A record's bytes with those of the named field set to zero: two records equal this
// way differ at most in that field.
template <class Record, std::size_t N>
std::string withoutField(std::string record,
                         const std::array<records::FieldSpec<Record>, N>& fields,
                         std::string_view name) {
    const auto& field = fieldNamed(fields, name);
    if (field.offset < record.size())
        record.replace(field.offset, field.width,
                       std::min(field.width, record.size() - field.offset), '\0');
    return record;
}

records::CustomerRecord customerRecord(int number, std::string name, float balance = 0);

// FILEKEYS.DAT holding every customer in use under the first letter of its name, in
// record order, as the index rebuild files them (78 head blocks, 4 category records).
std::string customerKeyIndex(const std::vector<records::CustomerRecord>& customers);

} // namespace vantro::testsupport
