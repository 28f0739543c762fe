#pragma once

#include "platform/pc/machine.h"

namespace vantro::manual_viewer {

// HELDAN: shows the notice MOKSEN, then the operating manual rovena.pcl a screenful
// at a time, or on the screen and the printer together. Ends to the operating system.
void runHeldan(platform::Machine& machine);

} // namespace vantro::manual_viewer
