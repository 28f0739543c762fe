#pragma once

#include "common/frame.h"
#include "common/printer_codes.h"
#include "records/control_record.h"

namespace vantro::end_of_day_reports {

using common::printerPasses;
using common::sendCodes;
using common::sendFormFeed;
using records::controlCode;

// The store letterhead on the printer: the enlarged store name, the address lines
// centred, today's date at column 70, an empty line. Each line passes the printer
// check; bytes already waiting on the printer line count as columns.
void printLetterhead(common::Frame& frame);

} // namespace vantro::end_of_day_reports
