#pragma once

#include "platform/pc/machine.h"

namespace vantro::suite {

// Stand-ins for the programs of the suite that lie outside the back office and are not
// built yet: one screen each, which leads back to the main menu.
void runInventoryMenu(platform::Machine& machine);

} // namespace vantro::suite
