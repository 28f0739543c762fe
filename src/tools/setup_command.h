#pragma once

#include "tools/arguments.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace vantro::tools {

// vantro setup DIR [--demo] [--diskette] [--store-name TEXT] [--address1 TEXT]
//                  [--address2 TEXT] [--address3 TEXT] [--mono] [--force]
// vantro setup DIR --from FOLDER [--force]: a hard disk with the store of an old
// installation's copy; exits 0 when it checks sound, 2 with findings.
extern const CommandSpec kSetupCommand;
int runSetupCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vantro::tools
