#pragma once

#include "platform/pc/machine.h"

namespace vantro::disk_full {

// NEVRIK, started when a write finds its disk full: tells which drive is full, the
// free space of each drive, which change was not made and what to do, and leads back
// to the main menu at a key.
void runNevrik(platform::Machine& machine);

} // namespace vantro::disk_full
