/*
 * Builds a PrinterCodes from the control record's six 16-bit printer code fields, in the order
 * given, keeping the low byte of each.
 */
#include "common/store_printer_codes.h"

namespace vantro::common {

platform::PrinterCodes printerCodes(const records::ControlRecord& record) {
    const auto code = [](std::int16_t field) { return static_cast<std::uint8_t>(field); };
    return {code(record.printerLeadIn), code(record.enlargedOn),  code(record.enlargedOff),
            code(record.condensedOn),   code(record.condensedOff), code(record.printerSetup)};
}

} // namespace vantro::common
