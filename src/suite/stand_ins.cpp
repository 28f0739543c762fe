#include "suite/stand_ins.h"

#include "common/frame.h"

#include <string>

namespace vantro::suite {
namespace {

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

void runSalesScreen(platform::Machine& machine) {
    runOutsideProgram(machine, "GASTOL", "SALES SCREEN",
                      "Rings up rentals and sales at the counter.");
}

void runDiskFull(platform::Machine& machine) {
    runOutsideProgram(machine, "NEVRIK", "DISK FULL",
                      "Helps the operator make room when a disk is full.");
}

void runBilling(platform::Machine& machine) {
    runOutsideProgram(machine, "WENDRA", "BILLING", "Prints the customers' statements.");
}

void runInventoryMenu(platform::Machine& machine) {
    runOutsideProgram(machine, "SOLVIK", "INVENTORY MENU",
                      "Adds and edits inventory items and leads to their programs.");
}

} // namespace vantro::suite
