/*
 * Builds key script text for tests: keys puts each step on its own line, while repeat and enters
 * join copies of a step with nothing between them.
 */
#include "support/key_steps.h"

namespace vantro::testsupport {

std::string keys(std::initializer_list<std::string_view> steps) {
    std::string script;
    for (std::string_view step : steps)
        script.append(step).append("\n");
    return script;
}

// A count of zero or less gives an empty script.
std::string repeat(std::string_view step, int times) {
    std::string script;
    for (int i = 0; i < times; ++i)
        script.append(step);
    return script;
}

std::string enters(int n) {
    return repeat("{Enter}", n);
}

} // namespace vantro::testsupport
