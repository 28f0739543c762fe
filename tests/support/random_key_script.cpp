/*
 * Builds random key scripts for the headless keyboard. Every key it can send sits in a weighted
 * group with its key-script notation, and randomKeyScript draws a group by weight, then a key
 * uniformly within that group. The groups and their distribution are built once and shared by all
 * calls. Only the caller's generator decides the result, so the same seed always gives the same
 * script.
 */
#include "support/random_key_script.h"

#include "platform/pc/keyboard.h"

#include <array>
#include <utility>

namespace vantro::testsupport {
namespace {

namespace keys = platform::keys;

struct KeyGroup {
    int weight;
    std::vector<std::pair<std::string, std::string>> keys; // the key and its notation
};

std::string character(int code) {
    return std::string(1, static_cast<char>(code));
}

// Keys with no printable notation are written by their code: code 7 becomes the one-byte string 7
// and the text {Code:7}.
std::pair<std::string, std::string> codeKey(int code) {
    return {character(code), "{Code:" + std::to_string(code) + "}"};
}

std::vector<std::pair<std::string, std::string>> range(int first, int last) {
    std::vector<std::pair<std::string, std::string>> list;
    for (int code = first; code <= last; ++code) {
        // '{' opens a notation, so it is written doubled; this test must come before the printable
        // case because '{' (123) lies within 32 to 126.
        if (code == '{')
            list.emplace_back("{", "{{");
        else if (code < 32 || code > 126)
            list.push_back(codeKey(code));
        else
            list.emplace_back(character(code), character(code));
    }
    return list;
}

std::vector<KeyGroup> keyGroups() {
    // The weights total 84, so a key comes from the digits about 24 times in 84 (29%) and is Enter
    // 16 in 84 (19%), while the Tab/LF group of weight 1 comes up about once in 84 keys.
    std::vector<KeyGroup> groups{
        {16, {{character(keys::kEnter), "{Enter}"}}},
        {24, range('0', '9')},
        {10, range('A', 'Z')},
        {3, range('a', 'z')},
        {4, range(' ', '/')},
        {2, range(':', '@')},
        {2, range('[', '`')},
        {2, range('{', '~')},
        {2, {{character(keys::kEscape), "{Esc}"}}},
        {3, {{character(keys::kBackspace), "{Bksp}"}}},
        {1, {{"\t", "{Tab}"}, {"\n", "{LF}"}}},
        {4,
         {{keys::kUp, "{Up}"},
          {keys::kDown, "{Down}"},
          {keys::kLeft, "{Left}"},
          {keys::kRight, "{Right}"}}},
        {2, range(0, 31)},
        {2, range(127, 255)},
    };
    // Function-key bytes come from keys::functionKey, so they follow the keyboard's own encoding.
    KeyGroup functionKeys{5, {}};
    for (int n = 1; n <= 10; ++n)
        functionKeys.keys.emplace_back(keys::functionKey(n), "{F" + std::to_string(n) + "}");
    groups.push_back(std::move(functionKeys));
    // The terminal sends these as extended keys; no program names them.
    KeyGroup otherExtended{2, {}};
    // Each of these keys is two bytes, zero then the scan-code letter (Home is NUL then 'G');
    // std::string{'\0', scanCode} keeps the leading zero byte that a C string would end at.
    for (auto [scanCode, name] : std::array<std::pair<char, const char*>, 6>{{{'G', "{Home}"},
                                                                              {'O', "{End}"},
                                                                              {'I', "{PgUp}"},
                                                                              {'Q', "{PgDn}"},
                                                                              {'R', "{Ins}"},
                                                                              {'S', "{Del}"}}})
        otherExtended.keys.emplace_back(std::string{'\0', scanCode}, name);
    groups.push_back(std::move(otherExtended));
    return groups;
}

} // namespace

RandomScript randomKeyScript(std::mt19937& random) {
    // Static locals are built on the first call and shared by every later call.
    static const std::vector<KeyGroup> groups = keyGroups();
    static const std::discrete_distribution<std::size_t> group = [] {
        std::vector<int> weights;
        for (const KeyGroup& g : groups)
            weights.push_back(g.weight);
        return std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
    }();
    // Drawing from a distribution is a non-const operation and the shared one is const, so each
    // call draws from its own copy.
    std::discrete_distribution<std::size_t> pickGroup = group;
    std::uniform_int_distribution<int> length(10, 200);

    RandomScript script;
    for (int n = length(random); n > 0; --n) {
        const KeyGroup& g = groups[pickGroup(random)];
        // Every group holds at least one key, so size() - 1 never wraps.
        std::uniform_int_distribution<std::size_t> pick(0, g.keys.size() - 1);
        const auto& [key, notation] = g.keys[pick(random)];
        // Each key becomes one step with false as its first field, and text gets that key's
        // notation, so text names the keys in the same order as steps.
        script.steps.push_back({false, key});
        script.text += notation;
    }
    return script;
}

} // namespace vantro::testsupport
