#pragma once

#include "platform/pc/machine.h"

namespace vantro::index_rebuild {

// VOSKER: rebuilds the key index FILEKEYS.DAT from the inventory and customer files.
void runVosker(platform::Machine& machine);

} // namespace vantro::index_rebuild
