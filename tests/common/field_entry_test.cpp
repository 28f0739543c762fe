/*
 * Drives FieldEntry with scripted keys inside a MachineHarness and checks the text, value and
 * screen row it leaves. Most tests go through enter(), which starts a Frame within the harness
 * run, sets the prompt and field, and calls enterField while the harness supplies keys and records
 * the screen. Other tests cover answerWithin's bounds, prompt colours, the bell, the start-up
 * variant's end keys, screen-code arithmetic and a seeded run of random keys.
 */
#include "common/field_entry.h"
#include "common/frame.h"
#include "support/machine_harness.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <random>

namespace vantro::common {
namespace {

using testsupport::MachineHarness;

// One scripted entry: the keys, the field length and the inclusive range of accepted character
// codes, then the text, value and row expected afterwards.
struct EntryCase {
    const char* name;
    std::string keys;
    int fieldLength;
    int lowest;
    int highest;
    std::string text;
    double value;
    std::string row; // screen row 1 afterwards: prompt at column 1, field at column 11
};

// Runs one entry with the prompt "Amount" at screen code 0 and the field at code 10.
FieldEntry enter(MachineHarness& pc, const EntryCase& c, const FrameVariant& variant) {
    // Declared outside the run so that its final text and value outlive the Frame built inside it.
    FieldEntry entry;
    pc.run([&](platform::Machine& m) {
        Frame frame(m, variant);
        frame.startUp();
        programMenuKeys(frame, 7);
        entry.fieldLength = c.fieldLength;
        entry.promptText = "Amount";
        entry.promptPosition = 0;
        entry.fieldPosition = 10;
        entry.lowestCharacter = c.lowest;
        entry.highestCharacter = c.highest;
        entry.leadCharacter = ' ';
        entry.enterField(frame);
    });
    return entry;
}

TEST(FieldEntry, KeySequences) {
    // With length 1 and range '1'..'7', the keys 8, a (read as A) and F8 (typing 8) are all
    // refused, and 3 fills the field, ending entry without Enter. Escape, and Up in this variant,
    // leave the escape character with value 0 while the typed digits stay on screen. 12A gives 12
    // because the number stops at the letter, and Y gives 0.
    const EntryCase cases[] = {
        {"enter on an empty field", "{Enter}", 6, '0', '9', "", 0, "Amount"},
        {"escape", "12{Esc}", 6, '0', '9', "\x1b", 0, "Amount     12"},
        {"backspace on empty does nothing", "{Bksp}7{Enter}", 6, '0', '9', "7", 7, "Amount     7"},
        {"backspace removes and redraws", "123{Bksp}{Snap}{Enter}", 6, '0', '9', "12", 12,
         "Amount     12"},
        {"a decimal value", "12.5{Enter}", 6, '.', '9', "12.5", 12.5, "Amount     12.5"},
        {"a number stops at a letter", "12A{Enter}", 6, ' ', 'Z', "12A", 12, "Amount     12A"},
        {"ends when full", "1234", 3, '0', '9', "123", 123, "Amount     123"},
        {"one character ends at once", "8a{F8}3", 1, '1', '7', "3", 3, "Amount    3"},
        {"a function key types its digit", "{F3}", 1, '1', '7', "3", 3, "Amount    3"},
        {"lower case becomes upper", "y", 1, 'N', 'Y', "Y", 0, "Amount    Y"},
        {"up is escape", "4{Up}", 6, '0', '9', "\x1b", 0, "Amount     4"},
        {"down is enter", "4{Down}", 6, '0', '9', "4", 4, "Amount     4"},
        {"keys outside the range are ignored", "x-5{Enter}", 4, '0', '9', "5", 5, "Amount     5"},
    };
    for (const EntryCase& c : cases) {
        MachineHarness pc(c.keys);
        FieldEntry entry = enter(pc, c, journalVariant());
        EXPECT_EQ(entry.entryText, c.text) << c.name;
        EXPECT_DOUBLE_EQ(entry.entryValue, c.value) << c.name;
        EXPECT_EQ(pc.row(1), c.row) << c.name;
    }
}

TEST(FieldEntry, AnAnswerBeyondItsRangeGivesNoNumber) {
    const struct {
        double value;
        std::optional<int> answer;
    } cases[] = {{0, 0},
                 {12.5, 12},
                 {99, 99},
                 {100, std::nullopt},
                 {-1, std::nullopt},
                 {1e99, std::nullopt},
                 {-1e99, std::nullopt},
                 {std::numeric_limits<double>::quiet_NaN(), std::nullopt}};
    // Bounds are inclusive: 99 passes and 100 does not. 12.5 gives 12, so the fraction is dropped.
    // -1, both 1e99 values and NaN give no answer.
    for (const auto& c : cases) {
        FieldEntry entry;
        entry.entryValue = c.value;
        EXPECT_EQ(entry.answerWithin(0, 99), c.answer) << c.value;
    }
}

TEST(FieldEntry, UnderscoresStandForTheCharactersStillFree) {
    MachineHarness pc("12{Bksp}");
    EntryCase c{"", "", 5, '0', '9', "", 0, ""};
    enter(pc, c, journalVariant());
    // Lead character, then "1", then the underscore redrawn where "2" stood.
    EXPECT_EQ(pc.row(1), "Amount     1___");
}

TEST(FieldEntry, PromptColoursFollowTheDisplay) {
    // Cell (1,1) holds the first letter of the prompt.
    for (bool mono : {false, true}) {
        MachineHarness pc("{Enter}", "",
                          mono ? std::vector<std::string>{"--mono"} : std::vector<std::string>{});
        enter(pc, EntryCase{"", "", 4, '0', '9', "", 0, ""}, journalVariant());
        const auto& screen = pc.machine().screen;
        EXPECT_EQ(screen.cell(1, 1).foreground, mono ? 28 : 31);
        EXPECT_EQ(screen.cell(1, 1).background, mono ? 0 : 1);
        EXPECT_EQ(screen.border(), mono ? 0 : 4);
        EXPECT_EQ(screen.foreground(), 15);
    }
}

TEST(FieldEntry, TheBellSoundsOncePerFieldWhenTheStoreWantsIt) {
    for (char bell : {'A', 'a'}) {
        MachineHarness pc("{Enter}");
        platform::Machine& m = pc.machine();
        Frame frame(m, journalVariant());
        frame.startUp();
        // The bell setting is read from the control record, so it is written back before the entry
        // starts. Only upper-case A rings, and it rings once.
        records::ControlRecord control = frame.control();
        control.bellFlag = bell;
        frame.writeControlRecord(control);
        FieldEntry entry;
        entry.fieldLength = 3;
        pc.run([&](platform::Machine&) { entry.enterField(frame); });
        EXPECT_EQ(m.screen.bellCount(), bell == 'A' ? 1 : 0);
    }
}

TEST(FieldEntry, TheStartUpVariantEndsOnLineFeedAndBracketAndIgnoresArrows) {
    // Neither script holds Enter. Line feed ends the first after the arrows are passed over, and
    // the bracket ends the second.
    for (std::string keys : {"12{Up}{Down}{LF}", "12["}) {
        MachineHarness pc(keys);
        FieldEntry entry = enter(pc, EntryCase{"", "", 6, '0', '9', "", 0, ""}, startupVariant());
        EXPECT_EQ(entry.entryText, "12") << keys;
    }
}

TEST(FieldEntry, ScreenCodes) {
    struct Case {
        int code;
        int row, column, zorbelRow;
    };
    for (Case c :
         {Case{896, 15, 1, 15}, Case{930, 15, 35, 15}, Case{975, 16, 16, 23}, Case{988, 16, 29, 23},
          Case{1023, 16, 64, 23}, Case{959, 15, 64, 15}, Case{0, 1, 1, 1}}) {
        // Codes run 64 to a row, with rows and columns counted from 1: 975 is 15 × 64 + 15, so row
        // 16, column 16. The second flag moves row 16 to 23 and leaves rows 1 and 15 and every
        // column unchanged.
        ScreenPosition plain = screenPosition(c.code, false);
        ScreenPosition zorbel = screenPosition(c.code, true);
        EXPECT_EQ(plain.row, c.row) << c.code;
        EXPECT_EQ(plain.column, c.column) << c.code;
        EXPECT_EQ(zorbel.row, c.zorbelRow) << c.code;
        EXPECT_EQ(zorbel.column, c.column) << c.code;
    }
}

// Random keys never leave the entry with text outside the accepted range or longer
// than the field.
TEST(FieldEntry, RandomKeysAlwaysEndInsideTheRange) {
    const std::vector<std::string> keys = {"{Enter}", "{Esc}", "{Bksp}", "{Up}",     "{Down}",
                                           "{Left}",  "{F3}",  "{LF}",   "{Code:0}", "{Code:200}",
                                           "a",       "Z",     "5",      "0",        ".",
                                           "-",       " ",     "{{",     "~"};
    // A fixed seed gives the same 200 scripts on every run, so a failure can be replayed from the
    // script printed with it.
    std::mt19937 random(1986);
    for (int run = 0; run < 200; ++run) {
        std::string script;
        int length = 1 + static_cast<int>(random() % 12);
        for (int k = 0; k < length; ++k)
            script += keys[random() % keys.size()];
        script += "{Enter}";
        // Ranges start between 32 and 91 and span up to 39 codes.
        int low = 32 + static_cast<int>(random() % 60);
        int high = low + static_cast<int>(random() % 40);
        int fieldLength = 1 + static_cast<int>(random() % 6);
        MachineHarness pc(script);
        FieldEntry entry =
            enter(pc, EntryCase{"", "", fieldLength, low, high, "", 0, ""}, journalVariant());
        // An escaped entry holds the escape character, which lies below every range here, so only
        // finished entries are checked.
        if (entry.escaped()) continue;
        EXPECT_LE(static_cast<int>(entry.entryText.size()), fieldLength) << script;
        for (unsigned char ch : entry.entryText) {
            EXPECT_GE(ch, low) << script;
            EXPECT_LE(ch, high) << script;
        }
    }
}

} // namespace
} // namespace vantro::common
