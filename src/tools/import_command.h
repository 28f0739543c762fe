#pragma once

#include "tools/arguments.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace vantro::tools {

// vantro import [--machine DIR] FILE: replaces the record file by the CSV read from `in`.
extern const CommandSpec kImportCommand;
int runImportCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                     std::ostream& err);

} // namespace vantro::tools
