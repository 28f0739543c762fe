/*
 * Puts the suite's recurring questions to FieldEntry, nearly all of them on row 16. Each question
 * fills in a request with the prompt, the screen codes, the field length, the allowed character
 * range and the lead character, then calls ask. It then reads escaped(), entryText or entryValue
 * from the entry. enterLine walks a line of fields through callbacks the caller supplies (ask,
 * take, leave). After the last field it asks a private Y/N question. That question accepts the
 * line, reopens the last field or starts again from the first.
 */
#include "common/standard_questions.h"

#include "common/screen_text.h"

namespace vantro::common {
namespace {

constexpr int kRow16Column1 = screenCode(16, 1);
constexpr int kRow16Column9 = screenCode(16, 9);
constexpr int kRow16Column16 = screenCode(16, 16);
constexpr int kRow16Column40 = screenCode(16, 40);

// The three outcomes of "Correct (Y/N)?", as enterLine acts on them: leave, reopen the last field,
// or go back to field 1.
enum class Confirmation { Accept, BackToLastField, FromTheTop };

Confirmation confirmLine(Frame& frame, FieldEntry& entry, int promptPosition) {
    entry.ask(frame, {.fieldLength = 1,
                      .promptText = promptLine("Correct (Y/N)?"),
                      .promptPosition = kRow16Column1,
                      .fieldPosition = kRow16Column16,
                      .lowestCharacter = 'N',
                      .highestCharacter = 'Y',
                      .leadCharacter = 'Y'});
    if (entry.escaped()) {
        // The Y/N question moved the prompt position to row 16, column 1, so the line's own
        // position is put back for the field asked next. Row 16 is blanked so the question does
        // not stay on screen.
        entry.promptPosition = promptPosition;
        writeAt(frame, 16, 1, Frame::kBlankLine);
        return Confirmation::BackToLastField;
    }
    // Only N restarts the line; any other accepted answer counts as yes.
    if (entry.entryText == "N") return Confirmation::FromTheTop;
    return Confirmation::Accept;
}

} // namespace

bool confirmOnRow16(Frame& frame, FieldEntry& entry, std::string_view question) {
    entry.ask(frame, {.fieldLength = 1,
                      .promptText = promptLine(question),
                      .promptPosition = kRow16Column1,
                      .fieldPosition = screenCode(16, 15),
                      .lowestCharacter = 'N',
                      .highestCharacter = 'Y',
                      .leadCharacter = 'N'});
    return entry.entryText == "Y";
}

std::optional<int> askMenuSelection(Frame& frame, FieldEntry& entry, int entries,
                                    int fieldPosition) {
    for (;;) {
        entry.ask(frame, {.fieldLength = 1,
                          .promptText = "Selection ?",
                          .promptPosition = kRow16Column16,
                          .fieldPosition = fieldPosition,
                          .lowestCharacter = '1',
                          .highestCharacter = static_cast<double>('0' + entries),
                          .leadCharacter = ' '});
        if (entry.escaped()) return std::nullopt;
        // An answer outside 0 to entries makes answerWithin give nothing, and the question is
        // asked again; only Escape or a valid answer leaves the loop.
        if (const std::optional<int> selection = entry.answerWithin(0, entries)) return selection;
    }
}

std::optional<std::int64_t> askRecordNumber(Frame& frame, FieldEntry& entry, std::int64_t count) {
    for (;;) {
        entry.ask(frame, {.fieldLength = 6,
                          .promptText = promptLine("Record #"),
                          .promptPosition = kRow16Column1,
                          .fieldPosition = kRow16Column9,
                          .lowestCharacter = '0',
                          .highestCharacter = '9'});
        // A number above the count, for example 120 in a file of 100, is asked again. Values below
        // 1 other than 0 are asked again as well.
        if (entry.escaped() || entry.entryValue == 0) return std::nullopt;
        if (entry.entryValue >= 1 && entry.entryValue <= static_cast<double>(count))
            return static_cast<std::int64_t>(entry.entryValue);
    }
}

char askPurgeDisplayAnswer(Frame& frame, FieldEntry& entry) {
    entry.ask(frame, {.fieldLength = 1,
                      .promptText = promptLine("(N)ext, (P)revious, (D)elete or (Q)uit"),
                      .promptPosition = kRow16Column1,
                      .fieldPosition = kRow16Column40,
                      .lowestCharacter = 32,
                      .highestCharacter = 122,
                      .leadCharacter = 'N'});
    if (entry.escaped()) return 'Q';
    // An empty entry counts as N; otherwise only the first character typed is returned.
    return entry.entryText.empty() ? 'N' : entry.entryText[0];
}

void askLineField(Frame& frame, FieldEntry& entry, const LineFieldShape& field, int promptPosition,
                  int fieldPosition) {
    entry.ask(frame, {.fieldLength = field.length,
                      .promptText = field.prompt,
                      .promptPosition = promptPosition,
                      .fieldPosition = fieldPosition,
                      .lowestCharacter = static_cast<double>(field.lowest),
                      .highestCharacter = static_cast<double>(field.highest)});
}

void enterLine(Frame& frame, FieldEntry& entry, const LineFields& line) {
    // Field indices start at 1, the numbering the ask and take callbacks receive.
    int fieldIndex = 1;
    for (;;) {
        // Past the last field the line is complete and goes to the confirmation.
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
            // The loop resumes at the chosen index: field `count` for BackToLastField, field 1 for
            // FromTheTop.
            continue;
        }
        line.ask(fieldIndex);
        if (entry.escaped()) {
            if (fieldIndex == 1) {
                // If leave returns after all, field 1 is asked again.
                line.leave();
                continue;
            }
            // Escape in a later field steps back one, for example from field 3 to field 2, without
            // taking the entry.
            --fieldIndex;
            continue;
        }
        // When take rejects the entry, the index stays, so the same field is asked again.
        if (line.take(fieldIndex)) ++fieldIndex;
    }
}

} // namespace vantro::common
