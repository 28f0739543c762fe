#pragma once

#include "support/random_keys.h"

#include <string>
#include <vector>

// GASTOL's part of the random key scripts: the demo store on a nearly full disk, and
// what its runs may change in the files.
namespace vantro::testsupport {

std::vector<StoreShape> gastolStoreShapes();
std::vector<std::string> gastolFileFaults(const TestStore& before, const TestStore& after);

} // namespace vantro::testsupport
