#pragma once

#include "suite/program_registry.h"

namespace vantro::suite {

// Registers the nine programs of the system and the stand-ins for the six outside it.
void registerAllPrograms(ProgramRegistry& registry);

} // namespace vantro::suite
