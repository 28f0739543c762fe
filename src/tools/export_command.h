#pragma once

#include "tools/arguments.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace vantro::tools {

// vantro export [--machine DIR] FILE: writes the record file as CSV on `out`.
extern const CommandSpec kExportCommand;
int runExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vantro::tools
