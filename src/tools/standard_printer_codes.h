#pragma once

#include "platform/print/printer_codes.h"

namespace vantro::tools {

// The codes set-up gives a new store, those of a common dot-matrix printer: escape as
// lead-in, then SO/DC4 for one enlarged line, SI/DC2 for condensed print, and "@" to
// reset the printer.
inline constexpr platform::PrinterCodes kStandardPrinterCodes{27, 14, 20, 15, 18, 64};

} // namespace vantro::tools
