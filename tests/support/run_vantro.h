#pragma once

#include "support/host_files.h"

#include <string>
#include <string_view>
#include <vector>

// The vantro binary run as a user runs it.
namespace vantro::testsupport {

// What a run of the vantro binary gave.
struct CommandResult {
    int exitStatus = -1;
    std::string out;
    std::string err;

    // The last line on standard error: the outcome of a run.
    std::string lastErrorLine() const;
};

// Runs the vantro binary with `args`, feeding `input` on standard input.
CommandResult runVantro(const std::vector<std::string>& args, std::string_view input = {});

} // namespace vantro::testsupport
