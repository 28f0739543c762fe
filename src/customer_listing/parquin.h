#pragma once

#include "platform/pc/machine.h"

namespace vantro::customer_listing {

// PARQUIN, the customer file listing program: lists the customer file by number or
// by name, on a screen form or as a printed listing, then hands over to the customer
// maintenance program.
void runParquin(platform::Machine& machine);

} // namespace vantro::customer_listing
