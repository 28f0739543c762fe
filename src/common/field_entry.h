#pragma once

#include <string>

namespace vantro::common {

class Frame;

// The one-character text of code 27: the "back" answer of every entry.
inline const std::string escapeText(1, '\x1b');

// Screen codes lay the screen out as 16 rows of 64 columns:
// code = 64 * (row - 1) + (column - 1).
struct ScreenPosition {
    int row;
    int column;
};
ScreenPosition screenPosition(int code, bool row16At23);

// Moves the cursor to a screen code (row 16 is row 23 where the frame says so).
void locateCode(Frame& frame, int code);

// The keyboard entry of every field, menu selection and yes/no answer. The caller
// sets the parameters (they keep their values between calls), calls `enterField`
// and reads `entryText` and `entryValue`. Every member has a default, so a question
// names only what it sets: FieldEntry{.fieldLength = 1, .promptText = "..."}.
struct FieldEntry {
    int fieldLength = 1;
    std::string promptText{};
    int promptPosition = 0;
    int fieldPosition = 0;
    double lowestCharacter = 32;
    double highestCharacter = 126;
    int leadCharacter = 0;

    std::string entryText{};
    double entryValue = 0;

    void enterField(Frame& frame);
    bool escaped() const { return entryText == escapeText; }
};

// Programs F1 to Fn to type the digits 1 to n, for a numbered menu.
void programMenuKeys(Frame& frame, int entries);

} // namespace vantro::common
