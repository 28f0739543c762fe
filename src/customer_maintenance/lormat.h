#pragma once

#include "platform/pc/machine.h"

namespace vantro::customer_maintenance {

// LORMAT, the customer maintenance: its menu, adding, changing and deleting customers,
// and the hand-overs to the inquiry, the listing, billing and the main menu. An empty
// customer file starts at adding.
void runLormat(platform::Machine& machine);

} // namespace vantro::customer_maintenance
