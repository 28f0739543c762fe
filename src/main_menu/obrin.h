#pragma once

#include "platform/pc/machine.h"

namespace vantro::main_menu {

// OBRIN, the main menu: the nine back-office programs by F1 to F9, the sales screen,
// customers, inventory and billing by letter, and F10 or Escape to leave VANTRO after
// "Leave VANTRO (Y/N)? N".
void runObrin(platform::Machine& machine);

} // namespace vantro::main_menu
