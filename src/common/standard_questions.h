#pragma once

#include "common/field_entry.h"
#include "common/frame.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

// The questions the maintenance programs ask the same way: the menu selection, the
// record number, the Purge/Display answer, and the entry of a line of fields.
namespace vantro::common {

// "Selection ?" on row 16: 0 (Enter alone) to `entries`; nothing on Escape. The field
// stands at column 29 unless a program's menu places it elsewhere.
inline constexpr int kSelectionFieldPosition = 64 * 15 + 28;
std::optional<int> askMenuSelection(Frame& frame, FieldEntry& entry, int entries,
                                    int fieldPosition = kSelectionFieldPosition);

// "Record #" on row 16, until a number from 1 to `count` is typed; nothing on Escape
// or 0 (Enter alone included).
std::optional<std::int64_t> askRecordNumber(Frame& frame, FieldEntry& entry, std::int64_t count);

// "Delete (Y/N)? N" and its like on row 16, the answer at column 15: true for Y only
// (Escape and Enter are no).
bool confirmOnRow16(Frame& frame, FieldEntry& entry, std::string_view question);

// "(N)ext, (P)revious, (D)elete or (Q)uit": the letter typed in upper case, "N" for
// Enter, "Q" for Escape.
char askPurgeDisplayAnswer(Frame& frame, FieldEntry& entry);

// What a field of an entry line asks: its prompt, the characters it takes and its length.
struct LineFieldShape {
    const char* prompt;
    char lowest;
    char highest;
    int length;
};

// Asks one field of an entry line at `fieldPosition`, with its prompt at
// `promptPosition` and no lead character.
void askLineField(Frame& frame, FieldEntry& entry, const LineFieldShape& field, int promptPosition,
                  int fieldPosition);

// A line of fields asked one after the other (1 to `count`), then "Correct (Y/N)?".
struct LineFields {
    int count = 0;
    // Where the field prompts go; given back after Escape at the confirmation.
    int promptPosition = 0;
    // Asks a field.
    std::function<void(int fieldIndex)> ask;
    // Takes the entry of a field and shows it; false to ask the field again.
    std::function<bool(int fieldIndex)> take;
    // Escape in the first field: leaves the function, never returns.
    std::function<void()> leave;
};

// Runs the fields until the line is accepted. Escape steps back a field, Escape at the
// confirmation back to the last field; "N" starts again from the first field, with
// everything typed so far as the defaults.
void enterLine(Frame& frame, FieldEntry& entry, const LineFields& line);

} // namespace vantro::common
