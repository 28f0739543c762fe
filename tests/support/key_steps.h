#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Key scripts written by tests.
namespace vantro::testsupport {

// A key script written step by step, a line a step; line ends in a script are not keys.
std::string keys(std::initializer_list<std::string_view> steps);
// The step `times` times over.
std::string repeat(std::string_view step, int times);
// Enter at n fields in a row.
std::string enters(int n);

} // namespace vantro::testsupport
