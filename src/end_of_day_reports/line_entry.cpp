/*
 * Reads the numbers the operator types for the income statement rates. askNumber echoes keys at
 * the cursor into an edit buffer and, on Enter, passes the buffer to typedNumber. If that text is
 * not accepted, the prompt is written again. typedNumber checks the text's shape with isNumberText
 * before common::readNumber converts it.
 */
#include "end_of_day_reports/line_entry.h"

#include "common/number_text.h"

#include <cmath>
#include <limits>

namespace vantro::end_of_day_reports {
namespace {

constexpr char kBackspace = 8;
constexpr char kEnter = 13;
constexpr char kEscape = 27;
// The prompts take 32 columns; the answer stays on their row.
constexpr std::size_t kMaxLength = 40;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips a run of digits; true when there was at least one.
bool skipDigits(std::string_view text, std::size_t& i) {
    const std::size_t start = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i > start;
}

bool isNumberText(std::string_view text) {
    std::size_t i = 0;
    // Examples: "-.5" and "2.5D3" are accepted, while "." (no digits), "1E" (no exponent digits)
    // and "1 2" (text left over) are rejected.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = skipDigits(text, i);
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits = skipDigits(text, i) || digits;
    }
    if (!digits) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!skipDigits(text, i)) return false;
    }
    return i == text.size();
}

} // namespace

std::optional<float> typedNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Empty or all-blank text gives 0 rather than a rejection.
    if (first == std::string_view::npos) return 0.0f;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (!isNumberText(text)) return std::nullopt;
    const double value = common::readNumber(text);
    // The magnitude is checked before narrowing, so "1E39" is rejected and asked for again instead
    // of becoming infinite.
    if (std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}

float askNumber(common::Frame& frame, std::string_view prompt) {
    platform::Screen& screen = frame.screen();
    for (;;) {
        screen.write(prompt);
        std::string typed;
        for (;;) {
            const std::string key = frame.machine().keyboard.waitKey();
            // Keys that arrive as more than one character are ignored.
            if (key.size() != 1) continue;
            const char c = key[0];
            if (c == kEnter) break;
            if (c == kBackspace || c == kEscape) {
                const std::size_t erase =
                    c == kBackspace ? std::min<std::size_t>(typed.size(), 1) : typed.size();
                for (std::size_t i = 0; i < erase; ++i) {
                    screen.locate(screen.cursorRow(), screen.cursorColumn() - 1);
                    screen.write(" ");
                    screen.locate(screen.cursorRow(), screen.cursorColumn() - 1);
                    typed.pop_back();
                }
                continue;
            }
            // Other control characters are dropped, and so is any key once the buffer is full.
            if (static_cast<unsigned char>(c) < 32 || typed.size() >= kMaxLength) continue;
            screen.write(key);
            typed += c;
        }
        // The line ends after Enter, so a rejected answer's prompt is written on the next line.
        screen.endLine();
        if (std::optional<float> value = typedNumber(typed)) return *value;
    }
}

} // namespace vantro::end_of_day_reports
