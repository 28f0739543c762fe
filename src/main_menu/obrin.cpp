#include "main_menu/obrin.h"

#include "common/colours.h"
#include "common/field_entry.h"
#include "common/frame.h"
#include "common/frame_variant.h"
#include "common/program_table.h"
#include "common/screen_text.h"

#include <string>
#include <vector>

namespace vantro::main_menu {
namespace {

using common::ProgramInfo;

constexpr int kTitleRow = 1;
constexpr int kTitleColumn = 24;
constexpr int kFirstEntryRow = 4;
constexpr int kLetterRow = 13;
constexpr int kEntryColumn = 16;
// The letters stand two to a row; the second of a row starts here.
constexpr int kSecondColumn = 44;
// An entry's key and its point, then its label from here on.
constexpr std::size_t kKeyWidth = 5;
constexpr int kLeaveRow = 15;
constexpr int kSelectionRow = 16;
// F10 types this: leave, as Escape.
constexpr char kLeaveKey = '0';

// The programs on the menu, in the program table's order: F1 to F9, then the letters.
std::vector<const ProgramInfo*> menuPrograms(bool functionKeys) {
    std::vector<const ProgramInfo*> menu;
    for (const ProgramInfo& info : common::kProgramTable)
        if (!info.menuKey.empty() && info.menuKey.starts_with('F') == functionKeys)
            menu.push_back(&info);
    return menu;
}

std::string entryLine(const ProgramInfo& info) {
    std::string line = std::string(info.menuKey) + ".";
    line.resize(kKeyWidth, ' ');
    return line + std::string(info.menuLabel);
}

void showMenu(common::Frame& frame) {
    frame.screen().clear();
    common::writeAt(frame, kTitleRow, kTitleColumn, "V A N T R O   M A I N   M E N U");
    const auto numbered = menuPrograms(true);
    for (std::size_t i = 0; i < numbered.size(); ++i)
        common::writeAt(frame, kFirstEntryRow + static_cast<int>(i), kEntryColumn,
                        entryLine(*numbered[i]));
    const auto letters = menuPrograms(false);
    for (std::size_t i = 0; i < letters.size(); ++i)
        common::writeAt(frame, kLetterRow + static_cast<int>(i / 2),
                        i % 2 == 0 ? kEntryColumn : kSecondColumn, entryLine(*letters[i]));
    common::writeAt(frame, kLeaveRow, kEntryColumn, "F10. Leave VANTRO");
}

// What the selection field took: the digit F1 to F9 type, or a letter (in capitals).
const ProgramInfo* chosenProgram(const std::string& typed) {
    if (typed.size() != 1) return nullptr;
    for (const ProgramInfo& info : common::kProgramTable) {
        if (info.menuKey.empty()) continue;
        const std::string key = info.menuKey.starts_with('F') ? std::string(info.menuKey.substr(1))
                                                              : std::string(info.menuKey);
        if (key == typed) return &info;
    }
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
    };
    question.enterField(frame);
    common::writeAt(frame, kSelectionRow, 1, common::Frame::kBlankLine);
    return question.entryText == "Y";
}

} // namespace

void runObrin(platform::Machine& machine) {
    common::Frame frame(machine, common::mainMenuVariant());
    frame.startUp();
    showMenu(frame);
    common::programMenuKeys(frame, static_cast<int>(menuPrograms(true).size()));
    machine.keyboard.programFunctionKey(10, std::string(1, kLeaveKey));

    common::FieldEntry selection{
        .fieldLength = 1,
        .promptText = "Selection ",
        .promptPosition = common::screenCode(kSelectionRow, 1),
        .fieldPosition = common::screenCode(kSelectionRow, 11),
        .lowestCharacter = '0',
        .highestCharacter = 'Z',
        .leadCharacter = ' ',
    };
    for (;;) {
        selection.enterField(frame);
        machine.screen.setForeground(common::colour::kText);
        if (selection.escaped() || selection.entryText == std::string(1, kLeaveKey)) {
            if (!confirmLeaving(frame)) continue;
            machine.screen.clear();
            frame.endProgram();
        }
        // Enter on an empty field (or Down), like any key that is no entry of the menu,
        // only rings the bell.
        if (const ProgramInfo* chosen = chosenProgram(selection.entryText)) {
            machine.screen.clear();
            frame.startProgram(std::string(chosen->name));
        }
        machine.screen.bell();
    }
}

} // namespace vantro::main_menu
