#pragma once

#include "platform/screen.h"

namespace vantro::common {

// Blanks from the cursor to the end of row 16, row after row, as the programs clear
// their work area; the cursor ends at the start of row 17.
void clearThroughRow16(platform::Screen& screen);

} // namespace vantro::common
