#include "common/screen_text.h"

#include <string>

namespace vantro::common {
namespace {

constexpr int kBriefPauseMs = 400;

} // namespace

void writeAt(platform::Screen& screen, int row, int column, std::string_view text) {
    screen.locate(row, column);
    screen.write(text);
}

void clearToEndOfRow16(platform::Screen& screen) {
    int column = screen.outputColumn();
    for (int row = screen.cursorRow(); row <= 16; ++row) {
        if (column <= platform::Screen::kColumns) {
            screen.locate(row, column);
            screen.write(std::string(
                static_cast<std::size_t>(platform::Screen::kColumns + 1 - column), ' '));
        }
        column = 1;
    }
    if (screen.cursorRow() <= 16) screen.locate(17, 1);
}

void showMessage(Frame& frame, std::string_view text) {
    writeAt(frame.screen(), 16, 1, text);
    frame.screen().write(Frame::kBlankLine);
    frame.screen().endLine();
}

void briefPause(Frame& frame) {
    frame.pause(kBriefPauseMs);
}

} // namespace vantro::common
