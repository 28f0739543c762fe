/*
 * Provides the routines of the main menu and of the three programs outside the back office. Each
 * one builds a common::Frame from the program table's variant under its own name, starts it up,
 * clears the screen and writes its text. The menu then reads a one-digit choice and either passes
 * control to the chosen program or ends to the system. Each of the other screens waits for one key
 * and then passes control to the main menu.
 */
#include "suite/stand_ins.h"

#include "common/field_entry.h"
#include "common/frame.h"
#include "common/program_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantro::suite {
namespace {

common::FrameVariant standInVariant(std::string_view name) {
    common::FrameVariant variant = common::findProgram(name)->frameVariant();
    variant.programName = name;
    return variant;
}

// The programs the menu starts by a function key, in the program table's order.
std::vector<const common::ProgramInfo*> functionKeyPrograms() {
    std::vector<const common::ProgramInfo*> menu;
    for (const common::ProgramInfo& info : common::kProgramTable)
        if (info.menuKey.starts_with('F')) menu.push_back(&info);
    return menu;
}

void writeAt(platform::Screen& screen, int row, int column, const std::string& text) {
    screen.locate(row, column);
    screen.write(text);
}

// One screen saying what the program does in the full suite; any key leads back.
void runOutsideProgram(platform::Machine& machine, std::string_view name, const char* title,
                       const char* purpose) {
    common::Frame frame(machine, standInVariant(name));
    frame.startUp();
    platform::Screen& screen = machine.screen;
    screen.clear();
    writeAt(screen, 1, 11, std::string(name) + "  -  " + title);
    writeAt(screen, 4, 11, purpose);
    writeAt(screen, 6, 11, "It lies outside the back office; this screen stands in for it.");
    writeAt(screen, 16, 1, "Press any key for the main menu ");
    machine.keyboard.waitKey();
    // Any key leads back; which key was pressed is never looked at.
    frame.startProgram(common::program::kObrin);
}

} // namespace

void runMainMenu(platform::Machine& machine) {
    common::Frame frame(machine, standInVariant(common::program::kObrin));
    frame.startUp();
    platform::Screen& screen = machine.screen;
    screen.clear();
    writeAt(screen, 1, 24, "V A N T R O   M A I N   M E N U");
    const std::vector<const common::ProgramInfo*> menu = functionKeyPrograms();
    // Rows start at 4, one per entry, so three entries fill rows 4 to 6; entry i is chosen by
    // typing i + 1.
    for (std::size_t i = 0; i < menu.size(); ++i) {
        const std::string line =
            std::string(menu[i]->menuKey) + ".  " + std::string(menu[i]->menuLabel);
        writeAt(screen, 4 + static_cast<int>(i), 16, line);
    }
    writeAt(screen, 14, 16, "F10. Quit to the operating system");
    common::programMenuKeys(frame, static_cast<int>(menu.size()));
    // F10 types "0", which the loop below takes as quitting.
    machine.keyboard.programFunctionKey(10, "0");

    common::FieldEntry entry;
    entry.fieldLength = 1;
    entry.promptText = "Selection ";
    // The field starts 10 positions after the prompt, which is the length of "Selection ". With 64
    // * 15 = 960, the prompt covers 960 to 969 and the field sits at 970.
    entry.promptPosition = 64 * 15;
    entry.fieldPosition = 64 * 15 + 10;
    entry.lowestCharacter = '0';
    entry.highestCharacter = '9';
    entry.leadCharacter = ' ';
    for (;;) {
        entry.enterField(frame);
        screen.setForeground(7);
        // Escape or 0 clears the screen and ends the menu to the operating system.
        if (entry.escaped() || entry.entryText == "0") {
            screen.clear();
            frame.endProgram();
        }
        // Enter on an empty field (or Down) gives 0: like any other choice outside the
        // menu it only rings the bell.
        if (entry.entryValue >= 1 && entry.entryValue <= static_cast<double>(menu.size()))
            frame.startProgram(
                std::string(menu[static_cast<std::size_t>(entry.entryValue) - 1]->name));
        screen.bell();
    }
}

void runSalesScreen(platform::Machine& machine) {
    runOutsideProgram(machine, common::program::kGastol, "SALES SCREEN",
                      "Rings up rentals and sales at the counter.");
}

void runCustomerMaintenance(platform::Machine& machine) {
    runOutsideProgram(machine, common::program::kLormat, "CUSTOMER MAINTENANCE",
                      "Adds, edits and deletes customer accounts.");
}

void runBilling(platform::Machine& machine) {
    runOutsideProgram(machine, common::program::kWendra, "BILLING",
                      "Prints the customers' statements.");
}

} // namespace vantro::suite
