#pragma once

#include "platform/pc/disk.h"
#include "tools/check_store.h"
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

// Every check of the store on the disk: what was found, and the store as it was read.
// Throws std::runtime_error when a file cannot be read.
check::Findings checkStore(platform::Disk& disk, check::Store& store);

} // namespace vantro::tools
