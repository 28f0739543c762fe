#pragma once

#include "support/random_keys.h"

#include <string>
#include <vector>

// SOLVIK's part of the random key scripts: a printer that is not there or not ready
// for its report; and what its runs (and those of the programs it leads to) may do to
// the inventory and the index.
namespace vantro::testsupport {

std::vector<StoreShape> solvikStoreShapes();
std::vector<std::string> solvikFileFaults(const TestStore& before, const TestStore& after);

} // namespace vantro::testsupport
