#pragma once

#include "support/random_keys.h"

#include <string>
#include <vector>

// TRISKA's part of the random key scripts: the demo store with a printer that is not
// ready or times out; and what its runs may change in the inventory.
namespace vantro::testsupport {

std::vector<StoreShape> triskaStoreShapes();
std::vector<std::string> triskaFileFaults(const TestStore& before, const TestStore& after);

} // namespace vantro::testsupport
