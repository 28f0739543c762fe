#pragma once

#include "tools/arguments.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace vantro::tools {

// vantro setup DIR [--demo] [--diskette] [--store-name TEXT] [--address1 TEXT]
//                  [--address2 TEXT] [--address3 TEXT] [--mono] [--force]
extern const CommandSpec kSetupCommand;
int runSetupCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vantro::tools
