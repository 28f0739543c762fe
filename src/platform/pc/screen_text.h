#pragma once

#include "platform/pc/screen.h"

#include <cstddef>

namespace vantro::platform {

// Room for the whole screen as text: three UTF-8 bytes a glyph and a line end a row.
inline constexpr std::size_t kScreenTextCapacity = Screen::kRows * (Screen::kColumns * 3 + 1);

// Writes the screen as plain UTF-8 text into `out`: each row with its trailing blanks
// removed and a line end, the blank rows at the bottom left out. Returns the bytes
// written. Allocates nothing, so a signal handler may call it.
std::size_t writeScreenText(const Screen& screen, char* out, std::size_t capacity);

} // namespace vantro::platform
