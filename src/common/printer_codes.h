#pragma once

#include "common/frame.h"

#include <string_view>

// Printer output outside print lines (control codes, form feeds) and the check that
// decides whether they go out.
namespace vantro::common {

// Runs the printer check; true when the next printed line may go out.
bool printerPasses(Frame& frame);

// Sends a form feed when the printer check lets it; false when the check stopped it.
bool sendFormFeed(Frame& frame);

// Sends bytes that no line end follows (control codes at the end of a run), when
// the printer check lets them through.
void sendCodes(Frame& frame, std::string_view bytes);

} // namespace vantro::common
