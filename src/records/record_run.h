#pragma once

#include "records/record_io.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vantro::records {

// Records read in one go by a walk over a file: a whole file costs a few dozen reads.
inline constexpr std::int64_t kRecordsPerRead = 1024;

// Hands records first to last of the file in the slot to `take`, one by one, reading
// them a run at a time. A read that fails counts for its whole run, which the file's
// RecordIo then gives as zeros.
template <class Take>
void readRecordRun(RecordIo& io, int slot, std::size_t recordLength, std::int64_t first,
                   std::int64_t last, Take&& take) {
    for (std::int64_t from = first; from <= last; from += kRecordsPerRead) {
        const std::int64_t count = std::min(kRecordsPerRead, last - from + 1);
        const std::vector<std::uint8_t> bytes = io.readRecords(slot, from, count);
        const std::span<const std::uint8_t> all(bytes);
        for (std::int64_t i = 0; i < count; ++i)
            take(from + i, all.subspan(static_cast<std::size_t>(i) * recordLength, recordLength));
    }
}

} // namespace vantro::records
