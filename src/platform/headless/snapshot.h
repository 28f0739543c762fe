#pragma once

#include "platform/pc/screen.h"

#include <string>
#include <string_view>

namespace vantro::platform {

// A snapshot of the screen as text: the line "=== snap N PROGRAM cursor R,C bells B",
// then the 25 rows with their trailing blanks removed, every byte shown as its code
// page 437 glyph in UTF-8 (code 0 as a blank). With attributes, 25 rows of foreground
// colours ('0'-'9', 'a'-'v' for 0 to 31) and 25 rows of background colours follow.
std::string snapshotText(const Screen& screen, int number, std::string_view program,
                         bool withAttributes);

} // namespace vantro::platform
