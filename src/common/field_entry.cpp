/*
 * Converts screen codes to rows and columns and runs the keyboard entry of a field. The prompt is
 * drawn in prompt colours and the field as underscores of the set length. Keys are then read until
 * Enter, Escape or a full field, or where the frame variant says so, a line feed or "[". Keys are
 * filtered by a character range compared as texts, and the typed text is also read as a number
 * into entryValue.
 */
#include "common/field_entry.h"

#include "common/colours.h"
#include "common/frame.h"
#include "common/number_text.h"

#include <algorithm>

namespace vantro::common {
namespace {

constexpr char kBackspace = 8;
constexpr char kLineFeed = 10;
constexpr char kCarriageReturn = 13;
constexpr char kEscape = 27;

// The character of a range bound, kept within a byte like the PC's CHR$.
std::string boundCharacter(double code) {
    return std::string(1, static_cast<char>(std::clamp(static_cast<int>(code), 0, 255)));
}

} // namespace

ScreenPosition screenPosition(int code, bool row16At23) {
    // Multiplying by 0.015625 divides by 64, cut to a whole number for codes from 0 up. Code 130
    // gives row 2, column 130 - 128 + 1 = 3, reported as row 3, column 3.
    int row = static_cast<int>(code * 0.015625);
    int column = code - 64 * row + 1;
    row += 1;
    if (row16At23 && row == 16) row = 23;
    return {row, column};
}

void locateCode(Frame& frame, int code) {
    ScreenPosition at = screenPosition(code, frame.variant().screenCodeRow16At23);
    frame.screen().locate(at.row, at.column);
}

void programMenuKeys(Frame& frame, int entries) {
    for (int k = 1; k <= entries; ++k)
        frame.machine().keyboard.programFunctionKey(k, std::string(1, static_cast<char>('0' + k)));
}

void FieldEntry::enterField(Frame& frame) {
    platform::Screen& screen = frame.screen();
    const FrameVariant& variant = frame.variant();

    if (frame.colourDisplay()) {
        screen.setForeground(colour::kPrompt);
        screen.setBackground(frame.backgroundColour());
        screen.setBorder(colour::kBorder);
    } else {
        screen.setForeground(colour::kMonoPrompt);
        screen.setBackground(frame.backgroundColour());
        screen.setBorder(colour::kMonoBorder);
    }
    locateCode(frame, promptPosition);
    screen.write(promptText);
    locateCode(frame, fieldPosition);
    // The field is drawn as underscores, then the cursor goes back to its start and the lead
    // character is written over the first one.
    screen.write(std::string(static_cast<std::size_t>(std::max(fieldLength, 0)), '_'));
    locateCode(frame, fieldPosition);
    screen.write(std::string(1, static_cast<char>(leadCharacter)));

    entryText.clear();
    screen.setForeground(colour::kAnswer);
    // In a one-character field the cursor steps back onto the lead character, so a typed key
    // replaces it.
    if (fieldLength == 1) screen.locate(screen.cursorRow(), screen.cursorColumn() - 1);
    if (frame.control().bellFlag == 'A') screen.bell();

    // The range test compares texts, so an extended key passes only a range from code 1.
    const std::string above = boundCharacter(lowestCharacter - 1);
    // Both bounds sit one beyond the range and the tests below are strict, so lowest to highest
    // are accepted inclusive: the default 32 to 126 accepts single characters from space to '~'.
    const std::string below = boundCharacter(highestCharacter + 1);
    for (;;) {
        std::string key = frame.machine().keyboard.waitKey();
        // A one-character field raises lowercase letters to capitals, so such answers match in
        // either case.
        if (fieldLength == 1 && key.size() == 1 && key[0] >= 'a' && key[0] <= 'z')
            key[0] = static_cast<char>(key[0] - 32);
        // Without line-feed endings, a two-byte key with second byte 'H' answers as Escape and one
        // with 'P' as Enter.
        if (key.size() == 2 && !variant.lineFeedEndsEntry) {
            if (key[1] == 'H') key = escapeText;
            if (key[1] == 'P') key = std::string(1, kCarriageReturn);
        }
        if (variant.lineFeedEndsEntry && (key == std::string(1, kLineFeed) || key == "[")) break;
        if (key.size() == 1 && key[0] == kBackspace) {
            // Backspace on an empty entry is ignored. Otherwise the last cell shows "_" again, the
            // cursor stays on it and the last character is dropped.
            if (entryText.empty()) continue;
            screen.locate(screen.cursorRow(), screen.cursorColumn() - 1);
            screen.write("_");
            screen.locate(screen.cursorRow(), screen.cursorColumn() - 1);
            entryText.pop_back();
            continue;
        }
        if (key.size() == 1 && key[0] == kCarriageReturn) break;
        if (key.size() == 1 && key[0] == kEscape) {
            entryText = escapeText;
            break;
        }
        if (key > above && key < below) {
            screen.write(key);
            entryText += key;
            // A full field ends the entry without Enter.
            if (static_cast<int>(entryText.size()) >= fieldLength) break;
        }
    }
    // The blanks cover the rest of the field plus one cell, wiping leftover underscores: length 5
    // with "ab" typed writes 4 blanks.
    int blanks = fieldLength - static_cast<int>(entryText.size()) + 1;
    if (blanks > 0) screen.write(std::string(static_cast<std::size_t>(blanks), ' '));
    // entryValue is read from whatever text ended the entry; answerWithin then checks it against a
    // range.
    entryValue = readNumber(entryText);
}

} // namespace vantro::common
