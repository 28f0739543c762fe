#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vantro::tools {

// vantro export [--machine DIR] FILE: writes the record file as CSV on `out`.
int runExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vantro::tools
