/*
 * Turns key-script text into ScriptSteps in one left-to-right pass. Line feeds only advance the
 * line count used in error messages, and carriage returns are dropped. "{Name}" becomes a named
 * key or a snapshot, and every other character becomes the code page 437 byte that shows its
 * glyph. Any problem throws KeyScriptError through fail, so a script yields either all its steps
 * or none.
 */
#include "platform/headless/key_script.h"

#include "platform/core/cp437.h"
#include "platform/pc/keyboard.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>
#include <utility>

namespace vantro::platform {
namespace {

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The number written by `digits`; nothing when they are not all digits.
std::optional<int> wholeNumber(std::string_view digits) {
    // The first-digit check refuses a leading minus, which from_chars would otherwise accept; a
    // number too large for int fails as a range error.
    if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits[0]))) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<std::string> namedKey(std::string_view name) {
    static const std::array<std::pair<std::string_view, std::string>, 9> named = {{
        {"Enter", std::string(1, keys::kEnter)},
        {"Esc", std::string(1, keys::kEscape)},
        {"Bksp", std::string(1, keys::kBackspace)},
        {"Tab", "\t"},
        {"LF", "\n"},
        {"Up", keys::kUp},
        {"Down", keys::kDown},
        {"Left", keys::kLeft},
        {"Right", keys::kRight},
    }};
    for (const auto& [keyName, key] : named)
        if (sameName(name, keyName)) return key;
    // Matches "F1" to "F10" in either case; "F0", "F11" and a lone "F" fall through and end as
    // unknown.
    if (name.size() > 1 && (name[0] == 'F' || name[0] == 'f'))
        if (auto n = wholeNumber(name.substr(1)); n && *n >= 1 && *n <= 10)
            return keys::functionKey(*n);
    constexpr std::string_view codePrefix = "Code:";
    // The prefix is compared without regard to case, so "code:65" also works; a code above 255 is
    // refused.
    if (sameName(name.substr(0, codePrefix.size()), codePrefix))
        if (auto code = wholeNumber(name.substr(codePrefix.size())); code && *code <= 255)
            return std::string(1, static_cast<char>(*code));
    return std::nullopt;
}

// Decodes the UTF-8 character at text[at], moving `at` past it; nothing when malformed.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& at) {
    auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte gives the length: from 0xC0 two bytes, from 0xE0 three, from 0xF0 four. A byte
    // from 0x80 to 0xBF cannot start a character.
    int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead >= 0xF8 || at + length > text.size()) return std::nullopt;
    // The mask keeps the payload bits of the lead byte. For "é", the bytes C3 A9 give 0xC3 & 0x1F
    // = 3, and (3 << 6) | 0x29 gives U+00E9.
    char32_t c = lead & (0x3F >> (length - 1));
    for (int i = 1; i < length; ++i) {
        auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    at += length;
    return c;
}

[[noreturn]] void fail(int line, const std::string& problem) {
    throw KeyScriptError("line " + std::to_string(line) + ": " + problem);
}

} // namespace

std::vector<ScriptStep> parseKeyScript(std::string_view text) {
    std::vector<ScriptStep> steps;
    int line = 1;
    std::size_t at = 0;
    while (at < text.size()) {
        char c = text[at];
        if (c == '\n') {
            ++line;
            ++at;
        } else if (c == '\r') {
            ++at;
        } else if (c == '{' && at + 1 < text.size() && text[at + 1] == '{') {
            steps.push_back({false, "{"});
            at += 2;
        } else if (c == '{') {
            // The search also stops at a line feed, so a name cannot span lines, and a brace left
            // open reports the line it began on.
            std::size_t close = text.find_first_of("}\n", at + 1);
            if (close == std::string_view::npos || text[close] != '}')
                fail(line, "\"{\" without its \"}\" (write \"{{\" for the key \"{\")");
            std::string_view name = text.substr(at + 1, close - at - 1);
            if (sameName(name, "Snap")) {
                steps.push_back({true, {}});
            } else if (auto key = namedKey(name)) {
                steps.push_back({false, std::move(*key)});
            } else {
                fail(line, "unknown key {" + std::string(name) + "}");
            }
            at = close + 1;
        } else if (static_cast<unsigned char>(c) < 0x80) {
            steps.push_back({false, std::string(1, c)});
            ++at;
        } else {
            auto glyph = decodeUtf8(text, at);
            if (!glyph) fail(line, "the text is not UTF-8");
            auto byte = cp437::fromUnicode(*glyph);
            // A character with no code page 437 byte is refused with its U+ code point, and the
            // message points to {Code:N} for raw bytes.
            if (!byte) {
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*glyph));
                fail(line, std::string("no key types ") + code + "; use {Code:N}");
            }
            steps.push_back({false, std::string(1, static_cast<char>(*byte))});
        }
    }
    return steps;
}

} // namespace vantro::platform
