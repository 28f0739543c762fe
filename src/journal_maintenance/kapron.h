#pragma once

#include "platform/pc/machine.h"

namespace vantro::journal_maintenance {

// KAPRON, the sales journal maintenance program: its menu, and the function chosen
// there, after which the program starts itself again.
void runKapron(platform::Machine& machine);

} // namespace vantro::journal_maintenance
