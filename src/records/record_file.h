#pragma once

#include <cstdint>
#include <vector>

namespace vantro::records {

// The bytes of a record file holding the records in order, each encoded by `encode`
// (for example encodeCustomerRecord).
template <class Record, class Encode>
std::vector<std::uint8_t> recordFileBytes(const std::vector<Record>& records, Encode encode) {
    std::vector<std::uint8_t> bytes;
    for (const Record& record : records) {
        const auto encoded = encode(record);
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    }
    return bytes;
}

} // namespace vantro::records
