#include "disk_full/nevrik.h"

#include "disk_full/drive_report.h"

#include "common/disk_change_target.h"
#include "common/frame.h"
#include "common/frame_variant.h"
#include "common/program_table.h"
#include "records/change_note.h"
#include "records/sale.h"

#include <functional>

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
constexpr ScreenPlace kUnfinishedSale{15, 1};
constexpr ScreenPlace kKeyPrompt{16, 1};
// A free slot for reading the note of an unfinished sale.
constexpr int kNoteSlot = 1;
constexpr int kRuleWidth = 64;

void writeLines(platform::Screen& screen, ScreenPlace place, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        screen.locate(place.row++, place.column);
        screen.write(line);
    }
}

// A sale stopped by the full disk is noted and completed at the next start of the sales
// screen: its invoice number, so it is not rung up again; nothing without a note.
std::vector<std::string> unfinishedSaleLines(common::Frame& frame) {
    common::DiskChangeTarget target(
        frame.machine().disk,
        [&frame](const std::function<platform::Status()>& operation) {
            return frame.attempt(operation);
        },
        {}, kNoteSlot);
    const auto text = target.readNote();
    const auto note = text ? records::decodeChangeNote(*text) : std::nullopt;
    if (!note || !records::invoiceOfNote(*note)) return {};
    // "The sale of invoice 12 is completed ...": written once, not to be rung up again.
    return {"The " + note->title + " is completed when the sales screen starts next."};
}

} // namespace

void runNevrik(platform::Machine& machine) {
    common::Frame frame(machine, common::diskFullVariant());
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
    writeLines(screen, kUnfinishedSale, unfinishedSaleLines(frame));
    writeLines(screen, kKeyPrompt, {"Press any key for the main menu "});
    machine.keyboard.waitKey();
    frame.startProgram(common::program::kObrin);
}

} // namespace vantro::disk_full
