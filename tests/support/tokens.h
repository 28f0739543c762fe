#pragma once

#include <string>
#include <vector>

namespace vantro::testsupport {

// The words of a printed or shown line, split at blanks.
std::vector<std::string> tokens(const std::string& line);

} // namespace vantro::testsupport
