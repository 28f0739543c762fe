#include "suite/stand_ins.h"

#include "common/field_entry.h"
#include "common/frame.h"

#include <array>
#include <string>

namespace vantro::suite {
namespace {

struct MenuEntry {
    const char* label;
    const char* program;
};

constexpr std::array<MenuEntry, 9> kMenu{{
    {"End-of-day reports", "ZORBEL"},
    {"Sales journal maintenance", "KAPRON"},
    {"Sales file maintenance", "MELVOR"},
    {"Inventory global update", "TRISKA"},
    {"Customer transaction inquiry", "DUNVEL"},
    {"Customer file listing", "PARQUIN"},
    {"Start-up date and time", "HOLVERD"},
    {"Index recreation", "VOSKER"},
    {"Operating manual", "HELDAN"},
}};

common::FrameVariant standInVariant(const char* name) {
    common::FrameVariant variant;
    variant.programName = name;
    return variant;
}

void writeAt(platform::Screen& screen, int row, int column, const std::string& text) {
    screen.locate(row, column);
    screen.write(text);
}

// One screen saying what the program does in the full suite; any key leads back.
void runOutsideProgram(platform::Machine& machine, const char* name, const char* title,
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
    frame.startProgram("OBRIN");
}

} // namespace

void runMainMenu(platform::Machine& machine) {
    common::Frame frame(machine, standInVariant("OBRIN"));
    frame.startUp();
    platform::Screen& screen = machine.screen;
    screen.clear();
    writeAt(screen, 1, 24, "V A N T R O   M A I N   M E N U");
    for (std::size_t i = 0; i < kMenu.size(); ++i) {
        const std::string line = "F" + std::to_string(i + 1) + ".  " + kMenu[i].label;
        writeAt(screen, 4 + static_cast<int>(i), 16, line);
    }
    writeAt(screen, 14, 16, "F10. Quit to the operating system");
    common::programMenuKeys(frame, 9);
    machine.keyboard.programFunctionKey(10, "0");

    common::FieldEntry entry;
    entry.fieldLength = 1;
    entry.promptText = "Selection ";
    entry.promptPosition = 64 * 15;
    entry.fieldPosition = 64 * 15 + 10;
    entry.lowestCharacter = '0';
    entry.highestCharacter = '9';
    entry.leadCharacter = ' ';
    for (;;) {
        entry.enterField(frame);
        screen.setForeground(7);
        if (entry.escaped() || entry.entryText == "0") {
            screen.clear();
            frame.endProgram();
        }
        // Enter on an empty field (or Down) gives 0: like any other choice outside the
        // menu it only rings the bell.
        if (entry.entryValue >= 1 && entry.entryValue <= static_cast<double>(kMenu.size()))
            frame.startProgram(kMenu[static_cast<std::size_t>(entry.entryValue) - 1].program);
        screen.bell();
    }
}

void runSalesScreen(platform::Machine& machine) {
    runOutsideProgram(machine, "GASTOL", "SALES SCREEN",
                      "Rings up rentals and sales at the counter.");
}

void runDiskFull(platform::Machine& machine) {
    runOutsideProgram(machine, "NEVRIK", "DISK FULL",
                      "Helps the operator make room when a disk is full.");
}

void runCustomerMaintenance(platform::Machine& machine) {
    runOutsideProgram(machine, "LORMAT", "CUSTOMER MAINTENANCE",
                      "Adds, edits and deletes customer accounts.");
}

void runBilling(platform::Machine& machine) {
    runOutsideProgram(machine, "WENDRA", "BILLING", "Prints the customers' statements.");
}

} // namespace vantro::suite
