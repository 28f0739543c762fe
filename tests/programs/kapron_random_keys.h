#pragma once

#include "support/random_keys.h"

#include <string>
#include <vector>

// KAPRON's part of the random key scripts: stores with a stale key index slot, without
// customers or journal, on a full disk; and what its runs may change in the files.
namespace vantro::testsupport {

std::vector<StoreShape> kapronStoreShapes();
std::vector<std::string> kapronFileFaults(const TestStore& before, const TestStore& after);

} // namespace vantro::testsupport
