#pragma once

#include "suite/program_registry.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace vantro::suite {

// The vantro command: `run`, `setup`, `export`, `import` and `format`, with the
// words after the program name. Returns the exit status; errors go to `err` as
// "error: ..." on the last line.
int runCommandLine(const std::vector<std::string>& args, const ProgramRegistry& programs,
                   std::istream& in, std::ostream& out, std::ostream& err);

} // namespace vantro::suite
