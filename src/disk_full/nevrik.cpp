#include "disk_full/nevrik.h"

#include "disk_full/drive_report.h"

#include "common/frame.h"

#include <string>
#include <vector>

namespace vantro::disk_full {
namespace {

struct ScreenPlace {
    int row;
    int column;
};

constexpr ScreenPlace kTitle{1, 24};
constexpr ScreenPlace kRule{2, 1};
constexpr ScreenPlace kFullDrive{4, 1};
constexpr ScreenPlace kFreeSpaceHeading{7, 1};
constexpr ScreenPlace kFreeSpace{8, 1};
constexpr ScreenPlace kWhatToDo{12, 1};
constexpr ScreenPlace kKeyPrompt{16, 1};
constexpr int kRuleWidth = 64;

common::FrameVariant nevrikVariant() {
    common::FrameVariant variant;
    variant.programName = "NEVRIK";
    return variant;
}

void writeLines(platform::Screen& screen, ScreenPlace place, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        screen.locate(place.row++, place.column);
        screen.write(line);
    }
}

} // namespace

void runNevrik(platform::Machine& machine) {
    common::Frame frame(machine, nevrikVariant());
    frame.startUp();
    platform::Screen& screen = machine.screen;
    screen.clear();
    writeLines(screen, kTitle, {"D I S K   F U L L"});
    writeLines(screen, kRule, {std::string(kRuleWidth, '_')});
    writeLines(screen, kFullDrive, fullDriveLines(machine.disk));
    writeLines(screen, kFreeSpaceHeading, {"Free space on each drive:"});
    writeLines(screen, kFreeSpace, freeSpaceLines(machine.disk));
    writeLines(screen, kWhatToDo,
               {"To make room, remove old exports (.DIF files) and printer files (LPT1.PRN)",
                "from the store, then run  vantro check  to see that every file is sound,",
                "and make the change again."});
    writeLines(screen, kKeyPrompt, {"Press any key for the main menu "});
    machine.keyboard.waitKey();
    frame.startProgram("OBRIN");
}

} // namespace vantro::disk_full
