#pragma once

#include "common/frame.h"
#include "platform/screen.h"

#include <string_view>

// Screen writing shared by the programs whose messages stand on row 16.
namespace vantro::common {

void writeAt(platform::Screen& screen, int row, int column, std::string_view text);
// Blanks from the cursor to the end of row 16, row after row; the cursor ends below.
void clearToEndOfRow16(platform::Screen& screen);
// A message at row 16, column 1, wiping the rest of the row.
void showMessage(Frame& frame, std::string_view text);
// Long enough to read a message (no wait when headless).
void briefPause(Frame& frame);

} // namespace vantro::common
