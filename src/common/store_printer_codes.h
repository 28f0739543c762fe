#pragma once

#include "platform/print/printer_codes.h"
#include "records/control_record.h"

namespace vantro::common {

// All the control record's printer codes as the bytes the printer receives.
platform::PrinterCodes printerCodes(const records::ControlRecord& record);

} // namespace vantro::common
