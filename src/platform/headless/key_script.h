#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantro::platform {

// One step of a key script: a key to type, or a snapshot to take when the program
// asks for the key after it.
struct ScriptStep {
    bool snapshot = false;
    std::string key; // empty for a snapshot

    bool operator==(const ScriptStep&) const = default;
};

// A malformed key script; the message names the line and the problem.
struct KeyScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a key script (UTF-8 text). Every character stands for its key (its code page
// 437 byte); "{Name}" names a key: Enter, Esc, Bksp, Tab, Up, Down, Left, Right,
// F1 to F10, LF, Code:N (the character of code N), Snap; "{{" is a literal "{".
// Line ends are ignored. Key names are matched without regard to case.
std::vector<ScriptStep> parseKeyScript(std::string_view text);

} // namespace vantro::platform
