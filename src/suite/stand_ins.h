#pragma once

#include "platform/pc/machine.h"

namespace vantro::suite {

// Stand-ins for the programs of the suite that lie outside the back office: the
// main menu of the nine programs, and one screen each for the others, which lead back
// to the menu.
void runMainMenu(platform::Machine& machine);
void runSalesScreen(platform::Machine& machine);
void runCustomerMaintenance(platform::Machine& machine);
void runBilling(platform::Machine& machine);

} // namespace vantro::suite
