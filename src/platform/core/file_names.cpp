/*
 * Treats file names as equal whatever the case of their letters. Both the comparison and the
 * upper-case form fold each byte with std::toupper, so they agree on which names match.
 */
#include "platform/core/file_names.h"

#include <algorithm>
#include <cctype>

namespace vantro::platform {
namespace {

// The cast to unsigned char keeps bytes above 127 from reaching std::toupper as negative values.
char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

} // namespace

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return upper(x) == upper(y); });
}

std::string upperCaseName(std::string_view name) {
    std::string out(name);
    std::transform(out.begin(), out.end(), out.begin(), upper);
    return out;
}

} // namespace vantro::platform
