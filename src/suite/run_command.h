#pragma once

#include "suite/program_registry.h"
#include "suite/run_options.h"

#include <chrono>
#include <iosfwd>

namespace vantro::suite {

// The time a headless run may take when --timeout does not say.
inline constexpr std::chrono::seconds kDefaultHeadlessTimeout{60};

// `vantro run`: runs the programs on the machine directory, in the terminal or
// headless from a key script. Writes the outcome line (or "error: ...") last on `err`
// and returns the exit status: 0 ended, 1 error, 3 waiting for a key, 4 timeout (the
// watchdog ends the process itself with 4).
int runPrograms(const RunOptions& options, const ProgramRegistry& programs, std::ostream& err);

} // namespace vantro::suite
