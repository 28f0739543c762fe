/*
 * Sits between programs and the key source and expands programmed function keys into typed text. A
 * function key with text returns its first character at once and queues the rest in typed_. poll
 * and waitKey drain typed_ one character at a time before asking the source again. Both throw
 * RunStopped once a stop is requested.
 */
#include "platform/pc/keyboard.h"

namespace vantro::platform {

std::optional<std::string> Keyboard::poll() {
    if (stopRequested_) throw RunStopped{};
    if (typed_.empty()) {
        auto key = source_.pollKey();
        if (!key) return std::nullopt;
        return expand(std::move(*key));
    }
    std::string key(1, typed_.front());
    typed_.pop_front();
    return key;
}

std::string Keyboard::waitKey() {
    if (stopRequested_) throw RunStopped{};
    // poll cannot return empty here, because typed_ holds a character.
    if (!typed_.empty()) return *poll();
    return expand(source_.waitKey());
}

void Keyboard::programFunctionKey(int n, std::string text) {
    if (n >= 1 && n <= 10) functionTexts_[n - 1] = std::move(text);
}

void Keyboard::resetFunctionKeys() {
    for (auto& text : functionTexts_)
        text.clear();
}

// A programmed function key types its text one character at a time.
std::string Keyboard::expand(std::string key) {
    // Only a two-byte key beginning with NUL can be a function key; anything else passes through
    // unchanged.
    if (key.size() != 2 || key[0] != '\0') return key;
    // Counts from ';': a second byte of ';' gives 1, each following character one more, up to 10.
    int n = key[1] - ';' + 1;
    // An empty text counts as unprogrammed and returns the raw key, so text.front() below always
    // exists.
    if (n < 1 || n > 10 || functionTexts_[n - 1].empty()) return key;
    const std::string& text = functionTexts_[n - 1];
    typed_.insert(typed_.end(), text.begin() + 1, text.end());
    return std::string(1, text.front());
}

} // namespace vantro::platform
