#include "inventory_update/inventory_run.h"

#include "common/frame_variant.h"
#include "common/number_text.h"
#include "common/program_table.h"
#include "common/screen_text.h"

#include <string>
#include <vector>

namespace vantro::inventory_update {
namespace {

// Long enough to read the count of entries done.
constexpr int kCountPauseMs = 1000;

} // namespace

InventoryRun::InventoryRun(platform::Machine& machine)
    : frame(machine, common::inventoryUpdateVariant()) {}

void clearFromRow(InventoryRun& run, int row) {
    run.frame.screen().locate(row, 1);
    common::clearToEndOfRow16(run.frame);
}

void openInventory(InventoryRun& run) {
    common::Frame& frame = run.frame;
    const std::string name = std::string(1, frame.control().inventoryDrive) + ":INVENTRY.DAT";
    frame.openRandom(kInventorySlot, name, static_cast<int>(records::kInventoryRecordLength));
    run.recordCount = records::inventoryCount(frame.fileLength(kInventorySlot));
}

bool readItem(InventoryRun& run, std::int64_t n) {
    platform::Disk& disk = run.frame.machine().disk;
    const std::vector<std::uint8_t> bytes = run.frame.attempt<std::vector<std::uint8_t>>(
        [&] { return disk.readRecord(kInventorySlot, n); });
    if (bytes.empty()) {
        // Leave the handler's message up long enough to be read.
        common::briefPause(run.frame);
        return false;
    }
    run.item = records::decodeInventoryRecord(bytes);
    return true;
}

bool writeItem(InventoryRun& run, std::int64_t n) {
    platform::Disk& disk = run.frame.machine().disk;
    const auto bytes = records::encodeInventoryRecord(run.item);
    if (!run.frame.attempt([&] { return disk.writeRecord(kInventorySlot, n, bytes); })) {
        common::briefPause(run.frame);
        return false;
    }
    run.entriesDone += 1;
    return true;
}

void finishRun(InventoryRun& run) {
    common::writeAt(run.frame, 16, 1, common::plainNumber(run.entriesDone));
    run.frame.screen().write(std::string(" Entries Done ...") + common::Frame::kBlankLine);
    run.frame.closeAll();
    run.frame.pause(kCountPauseMs);
    run.frame.startProgram(common::program::kTriska);
}

} // namespace vantro::inventory_update
