/*
 * Splits at any run of whitespace by stream extraction, so no empty words arise and a blank line
 * gives none.
 */
#include "support/tokens.h"

#include <sstream>

namespace vantro::testsupport {

std::vector<std::string> tokens(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

} // namespace vantro::testsupport
