#pragma once

#include "tools/arguments.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace vantro::tools {

// vantro restore [--machine DIR] --list
// vantro restore [--machine DIR] [--force] DATE [FILE...]
// Lists the store's copies with what differs from the store now, or puts back the
// whole store or the named files as a copy holds them, after taking a copy of the
// store as it is. A copy the check finds damaged is refused unless --force.
extern const CommandSpec kRestoreCommand;
int runRestoreCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vantro::tools
