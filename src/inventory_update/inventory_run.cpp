#include "inventory_update/inventory_run.h"

#include "common/frame_variant.h"
#include "common/number_text.h"
#include "common/screen_clear.h"

#include <string>
#include <vector>

namespace vantro::inventory_update {
namespace {

constexpr int kBriefPauseMs = 400;
// Long enough to read the count of entries done.
constexpr int kCountPauseMs = 1000;

} // namespace

InventoryRun::InventoryRun(platform::Machine& machine)
    : frame(machine, common::inventoryUpdateVariant()) {}

void writeAt(InventoryRun& run, int row, int column, std::string_view text) {
    run.frame.screen().locate(row, column);
    run.frame.screen().write(text);
}

void showMessage(InventoryRun& run, std::string_view text) {
    writeAt(run, 16, 1, text);
    run.frame.screen().write(common::Frame::kBlankLine);
}

void clearFromRow(InventoryRun& run, int row) {
    run.frame.screen().locate(row, 1);
    common::clearThroughRow16(run.frame.screen());
}

void briefPause(InventoryRun& run) {
    run.frame.pause(kBriefPauseMs);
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
        briefPause(run);
        return false;
    }
    run.item = records::decodeInventoryRecord(bytes);
    return true;
}

bool writeItem(InventoryRun& run, std::int64_t n) {
    platform::Disk& disk = run.frame.machine().disk;
    const auto bytes = records::encodeInventoryRecord(run.item);
    if (!run.frame.attempt([&] { return disk.writeRecord(kInventorySlot, n, bytes); })) {
        briefPause(run);
        return false;
    }
    run.entriesDone += 1;
    return true;
}

void finishRun(InventoryRun& run) {
    writeAt(run, 16, 1, common::plainNumber(run.entriesDone));
    run.frame.screen().write(std::string(" Entries Done ...") + common::Frame::kBlankLine);
    run.frame.closeAll();
    run.frame.pause(kCountPauseMs);
    run.frame.startProgram("TRISKA");
}

} // namespace vantro::inventory_update
