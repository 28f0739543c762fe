/*
 * Tests parseKeyScript, which turns script text into ScriptSteps: plain characters, {Name} keys in
 * any case, {Code:N} for bytes 0 to 255, "{{" for a literal brace and {Snap} for a snapshot step.
 * Line breaks are skipped, and other characters become their code page 437 bytes. Malformed text
 * throws KeyScriptError naming the line.
 */
#include "platform/headless/key_script.h"

#include "platform/pc/keyboard.h"

#include <gtest/gtest.h>

namespace vantro::platform {
namespace {

// A step marked false is a key carrying its bytes; kSnap is the snapshot step and carries none.
ScriptStep key(std::string k) {
    return {false, std::move(k)};
}
const ScriptStep kSnap{true, {}};

TEST(KeyScriptTest, KeysAndNames) {
    struct Case {
        const char* script;
        std::vector<ScriptStep> steps;
    };
    // F10 is spelled out as a zero byte followed by 'D'. A "}" outside a name is a key of its own,
    // and CR and LF in the script produce no keys.
    const Case cases[] = {
        {"ab 1", {key("a"), key("b"), key(" "), key("1")}},
        {"{Enter}{Esc}{Bksp}{Tab}{LF}", {key("\r"), key("\x1b"), key("\b"), key("\t"), key("\n")}},
        {"{Up}{Down}{Left}{Right}",
         {key(keys::kUp), key(keys::kDown), key(keys::kLeft), key(keys::kRight)}},
        {"{F1}{F9}{F10}",
         {key(keys::functionKey(1)), key(keys::functionKey(9)), key(std::string({'\0', 'D'}))}},
        {"{Code:65}{Code:0}{Code:255}", {key("A"), key(std::string(1, '\0')), key("\xff")}},
        {"{{}x}", {key("{"), key("}"), key("x"), key("}")}},
        {"{enter}{f2}{snap}", {key("\r"), key(keys::functionKey(2)), kSnap}},
        {"12\n{Enter}\r\n{Snap}\n", {key("1"), key("2"), key("\r"), kSnap}},
        {"é½░", {key("\x82"), key("\xab"), key("\xb0")}}, // their code page 437 bytes
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(parseKeyScript(c.script), c.steps);
    }
}

TEST(KeyScriptTest, MalformedScriptsNameTheLineAndProblem) {
    struct Case {
        const char* script;
        const char* message;
    };
    // Line numbers count LF characters, and an unclosed brace is reported on the line where it
    // opens, even when a "}" follows on a later line.
    const Case cases[] = {
        {"ab\n{Foo}", "line 2: unknown key {Foo}"},
        {"{Enter", "line 1: \"{\" without its \"}\" (write \"{{\" for the key \"{\")"},
        {"x\n\n{Enter\n}", "line 3: \"{\" without its \"}\" (write \"{{\" for the key \"{\")"},
        {"{}", "line 1: unknown key {}"},
        {"{Code:256}", "line 1: unknown key {Code:256}"},
        {"{Code:-1}", "line 1: unknown key {Code:-1}"},
        {"{Code:}", "line 1: unknown key {Code:}"},
        {"{F11}", "line 1: unknown key {F11}"},
        {"ok\n\xff", "line 2: the text is not UTF-8"},
        {"€", "line 1: no key types U+20AC; use {Code:N}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            parseKeyScript(c.script);
            ADD_FAILURE() << "accepted";
        } catch (const KeyScriptError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

} // namespace
} // namespace vantro::platform
