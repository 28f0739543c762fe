#include "common/standard_questions.h"

#include "common/screen_text.h"

namespace vantro::common {
namespace {

constexpr int kRow16Column1 = 960;
constexpr int kRow16Column9 = 968;
constexpr int kRow16Column16 = 975;
constexpr int kRow16Column40 = 999;

void setField(FieldEntry& entry, int length, int position, int lowest, int highest, int lead) {
    entry.fieldLength = length;
    entry.fieldPosition = position;
    entry.lowestCharacter = lowest;
    entry.highestCharacter = highest;
    entry.leadCharacter = lead;
}

enum class Confirmation { Accept, BackToLastField, FromTheTop };

Confirmation confirmLine(Frame& frame, FieldEntry& entry, int promptPosition) {
    entry.promptText = promptLine("Correct (Y/N)?");
    entry.promptPosition = kRow16Column1;
    setField(entry, 1, kRow16Column16, 'N', 'Y', 'Y');
    entry.enterField(frame);
    if (entry.escaped()) {
        entry.promptPosition = promptPosition;
        writeAt(frame, 16, 1, Frame::kBlankLine);
        return Confirmation::BackToLastField;
    }
    if (entry.entryText == "N") return Confirmation::FromTheTop;
    return Confirmation::Accept;
}

} // namespace

std::optional<int> askMenuSelection(Frame& frame, FieldEntry& entry, int entries,
                                    int fieldPosition) {
    entry.promptText = "Selection ?";
    entry.promptPosition = kRow16Column16;
    setField(entry, 1, fieldPosition, '1', '0' + entries, ' ');
    entry.enterField(frame);
    if (entry.escaped()) return std::nullopt;
    return static_cast<int>(entry.entryValue);
}

std::optional<std::int64_t> askRecordNumber(Frame& frame, FieldEntry& entry, std::int64_t count) {
    for (;;) {
        entry.promptText = promptLine("Record #");
        entry.promptPosition = kRow16Column1;
        setField(entry, 6, kRow16Column9, '0', '9', 0);
        entry.enterField(frame);
        if (entry.escaped() || entry.entryValue == 0) return std::nullopt;
        if (entry.entryValue >= 1 && entry.entryValue <= static_cast<double>(count))
            return static_cast<std::int64_t>(entry.entryValue);
    }
}

char askPurgeDisplayAnswer(Frame& frame, FieldEntry& entry) {
    entry.promptText = promptLine("(N)ext, (P)revious, (D)elete or (Q)uit");
    entry.promptPosition = kRow16Column1;
    setField(entry, 1, kRow16Column40, 32, 122, 'N');
    entry.enterField(frame);
    if (entry.escaped()) return 'Q';
    return entry.entryText.empty() ? 'N' : entry.entryText[0];
}

void askLineField(Frame& frame, FieldEntry& entry, const LineFieldShape& field, int promptPosition,
                  int fieldPosition) {
    entry.promptText = field.prompt;
    entry.promptPosition = promptPosition;
    setField(entry, field.length, fieldPosition, field.lowest, field.highest, 0);
    entry.enterField(frame);
}

void enterLine(Frame& frame, FieldEntry& entry, const LineFields& line) {
    int fieldIndex = 1;
    for (;;) {
        if (fieldIndex > line.count) {
            switch (confirmLine(frame, entry, line.promptPosition)) {
            case Confirmation::Accept:
                return;
            case Confirmation::BackToLastField:
                fieldIndex = line.count;
                break;
            case Confirmation::FromTheTop:
                fieldIndex = 1;
                break;
            }
            continue;
        }
        line.ask(fieldIndex);
        if (entry.escaped()) {
            if (fieldIndex == 1) {
                line.leave();
                continue;
            }
            --fieldIndex;
            continue;
        }
        if (line.take(fieldIndex)) ++fieldIndex;
    }
}

} // namespace vantro::common
