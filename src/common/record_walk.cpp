#include "common/record_walk.h"

#include "common/print_line.h"
#include "common/screen_text.h"
#include "common/standard_questions.h"

namespace vantro::common {
namespace {

constexpr int kAnswerColumn = 40;
constexpr int kFirstLineCode = 192; // row 4
constexpr int kLastLineCode = 832;  // row 14: a page holds rows 4 to 14
constexpr int kOneRowDown = 64;

// The next line of the page, on a fresh page after the last row.
void showPageLine(Frame& frame, const RecordWalk& walk, int& lineCode, std::int64_t n) {
    if (lineCode > kLastLineCode) {
        frame.screen().locate(4, 1);
        clearToEndOfRow16(frame);
        lineCode = kFirstLineCode;
    }
    walk.show(lineCode);
    lineCode += kOneRowDown;
    frame.screen().locate(1, 59);
    PrintLine(frame.display()).mask("#####").number(static_cast<int>(n)).end();
}

} // namespace

void walkRecords(Frame& frame, FieldEntry& entry, const RecordWalk& walk) {
    // Steps since a record was last shown: a whole round (the record numbers 1 to the
    // count, and the one above it that "P" steps onto) without one means every record
    // is purged, and there is nothing left to show.
    std::int64_t stepsWithoutRecord = 0;
    int lineCode = kFirstLineCode;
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
        showPageLine(frame, walk, lineCode, currentRecord);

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
