#pragma once

#include "common/frame.h"

#include <string>
#include <string_view>

// Screen output the menu programs share: texts at a place, the message row, and the
// clearing of the working area.
namespace vantro::common {

void writeAt(Frame& frame, int row, int column, std::string_view text);
// A message from the column over the rest of its row, so nothing older stays behind
// it; the cursor waits just behind the text.
void writeMessage(Frame& frame, int row, int column, std::string_view text);
// A message at row 16 from the column, wiping the rest of the row, with a line end.
void showMessage(Frame& frame, std::string_view text, int column = 1);
// Blanks from the cursor to the end of row 16, row after row.
void clearToEndOfRow16(Frame& frame);
// The text followed by blanks up to 65 characters (the prompts written on row 16).
std::string promptLine(std::string_view text);
// Long enough to read a message.
void briefPause(Frame& frame);

} // namespace vantro::common
