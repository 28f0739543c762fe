#pragma once

#include "tools/arguments.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace vantro::tools {

// `vantro format [--double] MASK ITEM...`: writes the items through the edit mask as
// one report line and a line end. An item "s:TEXT" is a text, any other a number held
// as a 4-byte real (8-byte with --double). An empty MASK writes the items in the plain
// number form, one after the other. args are the words after "format".
// Returns the exit status: 0, or 1 with a message on err for bad usage.
extern const CommandSpec kFormatCommand;
int runFormatCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vantro::tools
