#pragma once

#include <string>
#include <vector>

namespace vantro::tools {

// The spreadsheet template MASK1.DIF: a sheet with the title in A1, the category
// letters A to Z in B1:AA1, the rental counts in row 2 and the rental amounts in
// row 3. The reports program replaces the title (line 16) and the values (lines 73
// to 123 and 129 to 179, odd) and copies everything else.
std::vector<std::string> difTemplateLines();

} // namespace vantro::tools
