#pragma once

#include "tools/arguments.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace vantro::tools {

// vantro print-pdf [--machine DIR] [--job N] [FILE] OUT.pdf: renders a printer stream
// (the machine's printer-output file, LPT1.PRN by default, or FILE) or its Nth print
// job as the pages the printer would give.
extern const CommandSpec kPrintPdfCommand;
int runPrintPdfCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vantro::tools
