#pragma once

#include <string>

namespace vantro::testsupport {

// Names each case of a parameterised test by its `name`:
// INSTANTIATE_TEST_SUITE_P(Kapron, KapronScenario, ValuesIn(scenarios()), caseName).
inline constexpr auto caseName = [](const auto& info) { return std::string(info.param.name); };

} // namespace vantro::testsupport
