#pragma once

#include <string_view>

namespace vantro::tools {

// The operating manual (rovena.pcl) and the notice shown before it (MOKSEN), as the
// set-up installs them; one line per text line. Their source is data/manual, built
// into the program by cmake/manual.cmake.
std::string_view manualText();
std::string_view noticeText();

} // namespace vantro::tools
