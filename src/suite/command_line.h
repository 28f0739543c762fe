#pragma once

#include "suite/program_registry.h"
#include "tools/arguments.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace vantro::suite {

// What a subcommand's handler may use.
struct CommandContext {
    const ProgramRegistry& programs;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// The vantro command: a subcommand (`run`, `setup`, `export`, ...), `help [COMMAND]`
// or `--version`, with the words after it. Returns the exit status (tools::kExit*, and
// run's own); errors go to `err` as "error: ..." on the last line.
int runCommandLine(const std::vector<std::string>& args, const ProgramRegistry& programs,
                   std::istream& in, std::ostream& out, std::ostream& err);

// Every subcommand, in the order of the help.
std::vector<const tools::CommandSpec*> commandSpecs();

} // namespace vantro::suite
