/*
 * Screen helpers for the frame's screen: writing text at a place, putting a message on row 16,
 * blanking the work area and padding prompts. Each writer places the cursor before it writes.
 */
#include "common/screen_text.h"

namespace vantro::common {
namespace {

constexpr int kBriefPauseMs = 400;
constexpr std::size_t kPromptLineLength = 65;
// A whole row of blanks; the assert ties its width to the screen's column count, so any tail of it
// fits on a row.
constexpr std::string_view kBlankRow =
    "                                                                                ";
static_assert(kBlankRow.size() == platform::Screen::kColumns);

} // namespace

void writeAt(Frame& frame, int row, int column, std::string_view text) {
    frame.screen().locate(row, column);
    frame.screen().write(text);
}

void writeMessage(Frame& frame, int row, int column, std::string_view text) {
    writeAt(frame, row, column, text);
    frame.screen().blankToRowEnd();
}

void showMessage(Frame& frame, std::string_view text, int column) {
    writeAt(frame, 16, column, text);
    frame.screen().write(Frame::kBlankLine);
    frame.screen().endLine();
}

void clearToEndOfRow16(Frame& frame) {
    platform::Screen& screen = frame.screen();
    int column = screen.outputColumn();
    for (int row = screen.cursorRow(); row <= 16; ++row) {
        if (column <= platform::Screen::kColumns) {
            screen.locate(row, column);
            // The substring from column - 1 holds kColumns + 1 - column blanks, so the blanking
            // stops exactly at the row's last column.
            screen.write(std::string_view(kBlankRow).substr(static_cast<std::size_t>(column - 1)));
        }
        column = 1;
    }
    if (screen.cursorRow() <= 16) screen.locate(17, 1);
}

std::string promptLine(std::string_view text) {
    std::string line(text);
    // Longer text is kept whole, not cut to 65; "Record #" becomes its 8 characters followed by 57
    // blanks.
    if (line.size() < kPromptLineLength) line.resize(kPromptLineLength, ' ');
    return line;
}

void briefPause(Frame& frame) {
    // Every caller waits the same 400 ms.
    frame.pause(kBriefPauseMs);
}

} // namespace vantro::common
