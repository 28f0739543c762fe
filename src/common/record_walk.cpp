#include "common/record_walk.h"

#include "common/screen_text.h"
#include "common/standard_questions.h"

namespace vantro::common {
namespace {

constexpr int kAnswerColumn = 40;

} // namespace

void walkRecords(Frame& frame, FieldEntry& entry, const RecordWalk& walk) {
    // Steps since a record was last shown: a whole round (the record numbers 1 to the
    // count, and the one above it that "P" steps onto) without one means every record
    // is purged, and there is nothing left to show.
    std::int64_t stepsWithoutRecord = 0;
    for (std::int64_t currentRecord = 0;; --currentRecord) {
        if (currentRecord < 1) currentRecord = walk.count;
        if (currentRecord > walk.count || !walk.read(currentRecord)) {
            if (++stepsWithoutRecord > walk.count) {
                walk.nothingLeft();
                return;
            }
            continue;
        }
        stepsWithoutRecord = 0;
        walk.show(currentRecord);

        switch (askPurgeDisplayAnswer(frame, entry)) {
        case 'P':
            currentRecord += 2;
            break;
        case 'Q':
            walk.leave();
            return;
        case 'D':
            showMessage(frame, "Purged...", kAnswerColumn);
            walk.purge(currentRecord);
            break;
        default:
            break;
        }
    }
}

} // namespace vantro::common
