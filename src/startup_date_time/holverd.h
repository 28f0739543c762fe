#pragma once

#include "platform/pc/machine.h"

namespace vantro::startup_date_time {

// HOLVERD: opens the working day. Proposes the date from the last sale, lets the
// operator keep or type the date and time, sends the printer its start-of-day codes
// and starts the sales screen.
void runHolverd(platform::Machine& machine);

} // namespace vantro::startup_date_time
