#pragma once

#include "tools/arguments.h"

#include <string>
#include <vector>

namespace vantro::suite {

// A bash completion script for vantro: the subcommands, each one's options, the
// programs after `run`, and file names for option values and other operands.
std::string bashCompletion(const std::vector<const tools::CommandSpec*>& commands);

} // namespace vantro::suite
