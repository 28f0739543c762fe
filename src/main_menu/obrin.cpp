#include "main_menu/obrin.h"

#include "common/field_entry.h"
#include "common/frame.h"
#include "common/screen_text.h"

#include <array>
#include <string>

namespace vantro::main_menu {
namespace {

struct MenuEntry {
    char key; // what the selection field takes: a digit (typed by F1 to F9) or a letter
    const char* label;
    const char* program;
};

constexpr std::array<MenuEntry, 13> kMenu{{
    {'1', "F1.  End-of-day reports", "ZORBEL"},
    {'2', "F2.  Sales journal maintenance", "KAPRON"},
    {'3', "F3.  Sales file maintenance", "MELVOR"},
    {'4', "F4.  Inventory global update", "TRISKA"},
    {'5', "F5.  Customer transaction inquiry", "DUNVEL"},
    {'6', "F6.  Customer file listing", "PARQUIN"},
    {'7', "F7.  Start-up date and time", "HOLVERD"},
    {'8', "F8.  Index recreation", "VOSKER"},
    {'9', "F9.  Operating manual", "HELDAN"},
    {'S', "S.   Sales screen", "GASTOL"},
    {'C', "C.   Customers", "LORMAT"},
    {'I', "I.   Inventory", "SOLVIK"},
    {'B', "B.   Billing", "WENDRA"},
}};
constexpr int kNumberedEntries = 9;

constexpr int kTitleRow = 1;
constexpr int kTitleColumn = 24;
constexpr int kFirstEntryRow = 4;
constexpr int kLetterRow = 13;
constexpr int kEntryColumn = 16;
// The letters stand two to a row; the second of a row starts here.
constexpr int kSecondColumn = 44;
constexpr int kLeaveRow = 15;
constexpr int kSelectionRow = 16;
// F10 types this: leave, as Escape.
constexpr char kLeaveKey = '0';

common::FrameVariant menuVariant() {
    common::FrameVariant variant;
    variant.programName = "OBRIN";
    return variant;
}

void showMenu(common::Frame& frame) {
    frame.screen().clear();
    common::writeAt(frame, kTitleRow, kTitleColumn, "V A N T R O   M A I N   M E N U");
    for (std::size_t i = 0; i < kMenu.size(); ++i) {
        const auto n = static_cast<int>(i);
        if (n < kNumberedEntries) {
            common::writeAt(frame, kFirstEntryRow + n, kEntryColumn, kMenu[i].label);
        } else {
            const int letter = n - kNumberedEntries;
            common::writeAt(frame, kLetterRow + letter / 2,
                            letter % 2 == 0 ? kEntryColumn : kSecondColumn, kMenu[i].label);
        }
    }
    common::writeAt(frame, kLeaveRow, kEntryColumn, "F10. Leave VANTRO");
}

const MenuEntry* chosenEntry(const std::string& typed) {
    if (typed.size() != 1) return nullptr;
    for (const MenuEntry& entry : kMenu)
        if (entry.key == typed.front()) return &entry;
    return nullptr;
}

// "Leave VANTRO (Y/N)? N" on the selection row; Escape is no.
bool confirmLeaving(common::Frame& frame) {
    common::FieldEntry question{
        .fieldLength = 1,
        .promptText = "Leave VANTRO (Y/N)?",
        .promptPosition = common::screenCode(kSelectionRow, 1),
        .fieldPosition = common::screenCode(kSelectionRow, 21),
        .lowestCharacter = 'N',
        .highestCharacter = 'Y',
        .leadCharacter = 'N',
        .entryText = {},
        .entryValue = 0,
    };
    question.enterField(frame);
    common::writeAt(frame, kSelectionRow, 1, common::Frame::kBlankLine);
    return question.entryText == "Y";
}

} // namespace

void runObrin(platform::Machine& machine) {
    common::Frame frame(machine, menuVariant());
    frame.startUp();
    showMenu(frame);
    common::programMenuKeys(frame, kNumberedEntries);
    machine.keyboard.programFunctionKey(10, std::string(1, kLeaveKey));

    common::FieldEntry selection{
        .fieldLength = 1,
        .promptText = "Selection ",
        .promptPosition = common::screenCode(kSelectionRow, 1),
        .fieldPosition = common::screenCode(kSelectionRow, 11),
        .lowestCharacter = '0',
        .highestCharacter = 'Z',
        .leadCharacter = ' ',
        .entryText = {},
        .entryValue = 0,
    };
    for (;;) {
        selection.enterField(frame);
        machine.screen.setForeground(7);
        if (selection.escaped() || selection.entryText == std::string(1, kLeaveKey)) {
            if (!confirmLeaving(frame)) continue;
            machine.screen.clear();
            frame.endProgram();
        }
        // Enter on an empty field (or Down), like any key that is no entry of the menu,
        // only rings the bell.
        if (const MenuEntry* chosen = chosenEntry(selection.entryText)) {
            machine.screen.clear();
            frame.startProgram(chosen->program);
        }
        machine.screen.bell();
    }
}

} // namespace vantro::main_menu
