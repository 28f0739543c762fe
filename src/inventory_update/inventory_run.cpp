/*
 * Shared plumbing of the update functions: opening the inventory file and reading it ahead in runs
 * of records. It writes a record back through the error handler while keeping the read-ahead copy
 * current. It also gives the common ending that shows the count and restarts the menu program.
 */
#include "inventory_update/inventory_run.h"

#include "common/frame_variant.h"
#include "common/number_text.h"
#include "common/program_table.h"
#include "common/screen_text.h"
#include "records/record_run.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace vantro::inventory_update {
namespace {

// Long enough to read the count of entries done.
constexpr int kCountPauseMs = 1000;

// Whether record n is among the records read ahead.
bool readAhead(const InventoryRun& run, std::int64_t n) {
    // True only when n lies inside the bytes held: with readAheadFirst 1 and three records held,
    // record 3 needs 3 lengths and fits, record 4 needs 4 and does not.
    return n >= run.readAheadFirst &&
           static_cast<std::size_t>(n - run.readAheadFirst + 1) * records::kInventoryRecordLength <=
               run.readAhead.size();
}

} // namespace

InventoryRun::InventoryRun(platform::Machine& machine)
    : frame(machine, common::inventoryUpdateVariant()) {}

void clearFromRow(InventoryRun& run, int row) {
    run.frame.screen().locate(row, 1);
    common::clearToEndOfRow16(run.frame);
}

void openInventory(InventoryRun& run) {
    common::Frame& frame = run.frame;
    // The drive letter from the control record leads the name, so drive B gives B:INVENTRY.DAT.
    const std::string name = std::string(1, frame.control().inventoryDrive) + ":INVENTRY.DAT";
    frame.openRandom(kInventorySlot, name, static_cast<int>(records::kInventoryRecordLength));
    run.recordCount = records::inventoryCount(frame.fileLength(kInventorySlot));
}

bool readItem(InventoryRun& run, std::int64_t n) {
    constexpr std::size_t length = records::kInventoryRecordLength;
    if (!readAhead(run, n)) {
        platform::Disk& disk = run.frame.machine().disk;
        const std::int64_t count =
            std::clamp<std::int64_t>(run.recordCount - n + 1, 1, records::kRecordsPerRead);
        // When the run cannot be read, record n alone, through the error handler.
        platform::Result<std::vector<std::uint8_t>> ahead =
            disk.readRecords(kInventorySlot, n, count);
        run.readAhead = ahead.ok() ? std::move(ahead.value)
                                   : run.frame.attempt<std::vector<std::uint8_t>>(
                                         [&] { return disk.readRecord(kInventorySlot, n); });
        run.readAheadFirst = n;
    }
    // An empty buffer, from a read the handler skipped, matches no record, so the next call starts
    // a new run.
    if (run.readAhead.empty()) {
        // Leave the handler's message up long enough to be read.
        common::briefPause(run.frame);
        return false;
    }
    run.item = records::decodeInventoryRecord(
        std::span(run.readAhead)
            .subspan(static_cast<std::size_t>(n - run.readAheadFirst) * length, length));
    return true;
}

bool writeItem(InventoryRun& run, std::int64_t n, const std::function<void()>& beforeHandling) {
    platform::Disk& disk = run.frame.machine().disk;
    const auto bytes = records::encodeInventoryRecord(run.item);
    bool handled = false;
    // handled stays true after the first failure, so beforeHandling runs once however often
    // attempt calls this.
    const auto write = [&] {
        const platform::Status status = disk.writeRecord(kInventorySlot, n, bytes);
        if (!status.ok() && !handled && beforeHandling) beforeHandling();
        handled = handled || !status.ok();
        return status;
    };
    if (!run.frame.attempt(write)) {
        common::briefPause(run.frame);
        return false;
    }
    // The read-ahead copy takes the written bytes, so a later read of the same record sees the
    // change.
    if (readAhead(run, n))
        std::copy(bytes.begin(), bytes.end(),
                  run.readAhead.begin() +
                      (n - run.readAheadFirst) * static_cast<std::ptrdiff_t>(bytes.size()));
    run.entriesDone += 1;
    return true;
}

void finishRun(InventoryRun& run) {
    // The count is written at row 16, the last row clearFromRow blanks.
    common::writeAt(run.frame, 16, 1, common::plainNumber(run.entriesDone));
    run.frame.screen().write(std::string(" Entries Done ...") + common::Frame::kBlankLine);
    run.frame.closeAll();
    run.frame.pause(kCountPauseMs);
    run.frame.startProgram(common::program::kTriska);
}

} // namespace vantro::inventory_update
