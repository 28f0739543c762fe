#pragma once

#include "support/random_keys.h"

#include <string>
#include <vector>

// MELVOR's part of the random key scripts: the demo store on a full and a nearly full
// disk, and what its runs may change in the files.
namespace vantro::testsupport {

std::vector<StoreShape> melvorStoreShapes();
std::vector<std::string> melvorFileFaults(const TestStore& before, const TestStore& after);

} // namespace vantro::testsupport
