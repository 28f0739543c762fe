#pragma once

#include "platform/machine.h"

#include <functional>
#include <string_view>

namespace vantro::suite {

// Stand-ins for the programs of the suite that lie outside the back office: the
// main menu, and one screen each for the others, which lead back to the menu.
// The main menu offers the programs this build has (`isAvailable`); the others are
// listed as not in this release and cannot be chosen.
void runMainMenu(platform::Machine& machine,
                 const std::function<bool(std::string_view)>& isAvailable);
void runSalesScreen(platform::Machine& machine);
void runDiskFull(platform::Machine& machine);
void runCustomerMaintenance(platform::Machine& machine);
void runBilling(platform::Machine& machine);
void runInventoryMenu(platform::Machine& machine);

} // namespace vantro::suite
