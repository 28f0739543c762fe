#pragma once

#include "support/random_keys.h"

#include <string>
#include <vector>

// LORMAT's part of the random key scripts: stores with a rental out, a deleted customer
// still filed, a full chain, on a full disk; and what its runs may change in the files.
namespace vantro::testsupport {

std::vector<StoreShape> lormatStoreShapes();
std::vector<std::string> lormatFileFaults(const TestStore& before, const TestStore& after);

} // namespace vantro::testsupport
