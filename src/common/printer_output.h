#pragma once

#include "common/frame.h"
#include "records/control_record.h"

#include <cstdint>
#include <string>

namespace vantro::common {

using records::controlCode;

// Runs the printer check; true when the next printed line may go out.
bool printerPasses(Frame& frame);

// Sends a form feed when the printer check lets it; false when the check stopped it.
bool sendFormFeed(Frame& frame);

// A form feed as a printed line of its own; false when the printer check stopped it.
// A printer failure after the check passed, ignored, still ends the page: the
// report's page breaks go on.
bool printFormFeedLine(Frame& frame);

// Sends bytes that no line end follows (control codes at the end of a run), when
// the printer check lets them through.
void sendCodes(Frame& frame, std::string_view bytes);

// The store letterhead on the printer: the enlarged store name, the address lines
// centred, today's date at column 70, an empty line. Each line passes the printer
// check; bytes already waiting on the printer line count as columns.
void printLetterhead(Frame& frame);

} // namespace vantro::common
