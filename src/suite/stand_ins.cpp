#include "suite/stand_ins.h"

#include "common/frame.h"
#include "common/program_table.h"

#include <string>
#include <string_view>

namespace vantro::suite {
namespace {

common::FrameVariant standInVariant(std::string_view name) {
    common::FrameVariant variant = common::findProgram(name)->frameVariant();
    variant.programName = name;
    return variant;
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
    frame.startProgram(common::program::kObrin);
}

} // namespace

}

void runInventoryMenu(platform::Machine& machine) {
    runOutsideProgram(machine, common::program::kSolvik, "INVENTORY MENU",
                      "Adds and edits inventory items and leads to their programs.");
}

} // namespace vantro::suite
