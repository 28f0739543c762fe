#pragma once

#include "tools/arguments.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace vantro::tools {

// vantro backup [--machine DIR] [--to FOLDER]: takes a copy of the store now, into
// backups/ of the machine directory or into FOLDER, and says what it copied.
extern const CommandSpec kBackupCommand;
int runBackupCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vantro::tools
