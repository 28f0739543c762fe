#pragma once

#include <optional>
#include <string>
#include <utility>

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
// The screen code of a row and column (1 to 16, 1 to 64).
constexpr int screenCode(int row, int column) {
    return 64 * (row - 1) + (column - 1);
}

// Moves the cursor to a screen code (row 16 is row 23 where the frame says so).
void locateCode(Frame& frame, int code);

// The keyboard entry of every field, menu selection and yes/no answer. A question
// names its parameters with designated initialisers,
//   entry.ask(frame, {.fieldLength = 1, .promptText = "Selection ", ...});
// (or sets them and calls `enterField`); the answer is in `entryText` and `entryValue`.
struct FieldEntry {
    int fieldLength = 1;
    std::string promptText = {};
    int promptPosition = 0;
    int fieldPosition = 0;
    double lowestCharacter = 32;
    double highestCharacter = 126;
    int leadCharacter = 0;

    std::string entryText{};
    double entryValue = 0;

    void enterField(Frame& frame);
    // Takes every parameter of `question` (the ones it leaves out at their defaults)
    // and enters the field.
    void ask(Frame& frame, FieldEntry question) {
        *this = std::move(question);
        enterField(frame);
    }
    bool escaped() const { return entryText == escapeText; }
    // The answer as a whole number (a fraction cut off) when it lies within lowest to
    // highest; nothing otherwise, so no value beyond an int is ever cast.
    std::optional<int> answerWithin(int lowest, int highest) const {
        if (!(entryValue >= lowest && entryValue <= highest)) return std::nullopt;
        return static_cast<int>(entryValue);
    }
};

// Programs F1 to Fn to type the digits 1 to n, for a numbered menu.
void programMenuKeys(Frame& frame, int entries);

} // namespace vantro::common
