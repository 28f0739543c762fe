/*
 * Carries out the steps the inventory menu functions share: opening the files, reading and writing
 * an item, showing messages, and the exits to another program. handOver closes all files before it
 * starts the next program. The item count comes from the inventory file's length, not from the
 * control record.
 */
#include "inventory_menu/inventory_menu_run.h"

#include "common/frame_variant.h"
#include "common/program_table.h"
#include "common/screen_text.h"
#include "records/key_index.h"

#include <string>
#include <vector>

namespace vantro::inventory_menu {

InventoryMenuRun::InventoryMenuRun(platform::Machine& machine)
    : frame(machine, common::inventoryMenuVariant()) {}

void openInventory(InventoryMenuRun& run) {
    common::Frame& frame = run.frame;
    const std::string name = std::string(1, frame.control().inventoryDrive) + ":INVENTRY.DAT";
    frame.openRandom(kInventorySlot, name, static_cast<int>(records::kInventoryRecordLength));
    // Counted from the file's byte length, so the count is whatever the file holds at start-up.
    run.itemCount = records::inventoryCount(frame.fileLength(kInventorySlot));
    frame.openRandom(kKeyIndexSlot, "FILEKEYS.DAT", static_cast<int>(records::kKeyBlockLength));
}

void readItem(InventoryMenuRun& run, std::int64_t n) {
    run.itemBytes =
        records::fixedRecord<records::kInventoryRecordLength>(run.frame.readRecord(kInventorySlot, n));
    run.item = records::decodeInventoryRecord(run.itemBytes);
    run.itemRecord = n;
}

bool writeItemBytes(InventoryMenuRun& run, std::int64_t n, const RecordBytes& bytes) {
    platform::Disk& disk = run.frame.machine().disk;
    // The write runs through the frame's attempt, under the error handler. When the handler skips
    // it, a brief pause follows before false is returned.
    if (run.frame.attempt([&] { return disk.writeRecord(kInventorySlot, n, bytes); }))
        return true;
    common::briefPause(run.frame);
    return false;
}

void showMessage(InventoryMenuRun& run, std::string_view text) {
    common::showMessage(run.frame, text);
}

void clearFromRow(InventoryMenuRun& run, int row) {
    run.frame.screen().locate(row, 1);
    common::clearToEndOfRow16(run.frame);
}

void startFunction(InventoryMenuRun& run, std::string_view modeTitle) {
    common::writeAt(run.frame, kTitleRow, kModeColumn, modeTitle);
    // Rows 3 to 16 are cleared: the area the item form and its messages use.
    clearFromRow(run, 3);
}

void backToMenu(InventoryMenuRun& run) {
    handOver(run, common::program::kSolvik);
}

void endWithMessage(InventoryMenuRun& run, std::string_view text) {
    showMessage(run, text);
    common::briefPause(run.frame);
    backToMenu(run);
}

void handOver(InventoryMenuRun& run, const char* program) {
    // All files are closed first, so none stays open across the hand-over.
    run.frame.closeAll();
    run.frame.startProgram(program);
}

} // namespace vantro::inventory_menu
