#pragma once

#include "platform/printer_codes.h"

namespace vantro::tools {

// The codes set-up gives a new store: escape as lead-in, then one-line enlarged print
// on (14) and off (20), condensed print on (15) and off (18), and reset (64).
inline constexpr platform::PrinterCodes kStandardPrinterCodes{27, 14, 20, 15, 18, 64};

} // namespace vantro::tools
