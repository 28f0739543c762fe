#pragma once

namespace vantro::common {

class Frame;

// Blanks from the cursor to the end of its row and every row below it down to row
// 16, as a form ends; the cursor is left on row 17.
void clearToEndOfRow16(Frame& frame);

} // namespace vantro::common
