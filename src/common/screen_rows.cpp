/*
 * Blanks the work area from the cursor through row 16 by writing spaces row by row, then leaves
 * the cursor at row 17, column 1.
 */
#include "common/screen_rows.h"

#include "common/frame.h"

#include <string>

namespace vantro::common {

void clearToEndOfRow16(Frame& frame) {
    platform::Screen& screen = frame.screen();
    int column = screen.outputColumn();
    for (int row = screen.cursorRow(); row <= 16; ++row) {
        // A cursor past the last column leaves its own row as it is; every later row is blanked
        // from column 1.
        if (column <= platform::Screen::kColumns) {
            screen.locate(row, column);
            screen.write(std::string(
                static_cast<std::size_t>(platform::Screen::kColumns + 1 - column), ' '));
        }
        column = 1;
    }
    if (screen.cursorRow() <= 16) screen.locate(17, 1);
}

} // namespace vantro::common
