#pragma once

#include "suite/program_registry.h"

namespace vantro::suite {

// Registers the routine of every program of common::kProgramTable.
void registerAllPrograms(ProgramRegistry& registry);

} // namespace vantro::suite
