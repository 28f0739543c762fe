#pragma once

#include "common/field_entry.h"
#include "common/frame.h"

#include <cstdint>
#include <functional>

namespace vantro::common {

// The Purge/Display walk through records 1 to `count`, newest first: "N" or Enter
// shows the next older record, "P" the next newer one (two up and one down), "D"
// purges the record shown, "Q" or Escape leaves. From record 1 the walk wraps round
// to the newest; purged records are passed over; records above the count are never
// shown, whatever the file holds.
struct RecordWalk {
    std::int64_t count = 0;
    // Reads record n into the program's buffer; false when it is purged.
    std::function<bool(std::int64_t n)> read;
    // Shows the record just read as a line at the screen code; the walk places the
    // lines on rows 4 to 14, a new page after that, and writes the record number.
    std::function<void(int lineCode)> show;
    // Purges the record shown and writes it back.
    std::function<void(std::int64_t n)> purge;
    // "Q" or Escape; never returns.
    std::function<void()> leave;
    // A whole round without a record to show; never returns.
    std::function<void()> nothingLeft;
};

void walkRecords(Frame& frame, FieldEntry& entry, const RecordWalk& walk);

} // namespace vantro::common
