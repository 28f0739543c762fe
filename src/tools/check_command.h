#pragma once

#include "tools/arguments.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace vantro::tools {

// vantro check [--machine DIR] [--repair]: checks a store's record files and writes
// one line per finding and a summary on `out`. Exit status 0 when the store is sound
// (after the repairs, with --repair), 2 when something was found, 1 when the check
// could not run.
extern const CommandSpec kCheckCommand;
int runCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vantro::tools
