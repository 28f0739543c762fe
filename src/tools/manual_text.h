#pragma once

#include <string_view>

namespace vantro::tools {

// The operating manual (rovena.pcl) and the notice shown before it (MOKSEN), as the
// set-up installs them; one line per text line.
std::string_view manualText();
std::string_view noticeText();

} // namespace vantro::tools
