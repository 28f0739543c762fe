#pragma once

#include "common/frame.h"

#include <optional>
#include <string>
#include <string_view>

namespace vantro::end_of_day_reports {

// The value of a typed number, or nothing when the text is not one: optional blanks
// around an optional sign, digits with at most one decimal point, and an optional
// exponent (E or D, a sign, digits). Blank text is 0. A value too large for a 4-byte
// real is not taken.
std::optional<float> typedNumber(std::string_view text);

// Ordinary line entry at the cursor: writes the prompt, echoes the typed characters
// (Backspace takes the last back, Escape clears the line) and ends the line on
// Enter. Text that is not a number is asked again on the next line.
float askNumber(common::Frame& frame, std::string_view prompt);

} // namespace vantro::end_of_day_reports
