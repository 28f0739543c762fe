#pragma once

#include <string>
#include <string_view>

// File names as the PC sees them: one name whatever the case of its letters.
namespace vantro::platform {

// True when the two names differ at most in the case of their letters.
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

// The name with its letters in upper case, the form the suite's programs use.
std::string upperCaseName(std::string_view name);

} // namespace vantro::platform
