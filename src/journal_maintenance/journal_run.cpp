/*
 * Holds the shared state and helpers of one journal run: thin screen wrappers that pass the run's
 * frame to the common routines, the opening of the journal, customer and key index files in their
 * slots, and the path that appends an entry. openJournal must come before any append, since it
 * seeds nextEntryNumber from the control record's count. Appending checks room against the 2-byte
 * count, writes the record at nextEntryNumber, and only then raises the count in the control
 * record and in the run, so a write the handler skipped leaves both counts as they were.
 */
#include "journal_maintenance/journal_run.h"

#include "common/frame_variant.h"
#include "common/program_table.h"
#include "common/screen_text.h"
#include "records/control_record.h"
#include "records/key_index.h"

#include <algorithm>
#include <limits>

namespace vantro::journal_maintenance {
namespace {

// The count is a 2-byte integer: the journal ends at entry 32767.
constexpr int kMaxEntries = std::numeric_limits<std::int16_t>::max();

// The customer buffer starts as whatever an all-zero record decodes to, so it holds a decoded
// record before any customer is read.
records::CustomerRecord emptyCustomerBuffer() {
    const std::array<std::uint8_t, records::kCustomerRecordLength> zeros{};
    return records::decodeCustomerRecord(zeros);
}

} // namespace

JournalRun::JournalRun(platform::Machine& machine)
    : frame(machine, common::journalVariant()), customer(emptyCustomerBuffer()) {}

// Undoes the row moves that the display makes to entryPositions, and rebuilds the calendar so
// February follows today's year.
void resetEntryPositions(JournalRun& run) {
    run.entryPositions = kEntryPositions;
    run.daysInMonth = common::buildCalendar(run.today.year);
}

void writeAt(JournalRun& run, int row, int column, std::string_view text) {
    common::writeAt(run.frame, row, column, text);
}

void showMessage(JournalRun& run, std::string_view text) {
    common::showMessage(run.frame, text);
}

void clearToEndOfRow16(JournalRun& run) {
    common::clearToEndOfRow16(run.frame);
}

std::string promptLine(std::string_view text) {
    return common::promptLine(text);
}

void briefPause(JournalRun& run) {
    common::briefPause(run.frame);
}

// Files are closed before the menu program is started again, so nothing stays open across the
// restart.
void backToMenu(JournalRun& run) {
    run.frame.closeAll();
    run.frame.startProgram(common::program::kKapron);
}

void noDataInSystem(JournalRun& run) {
    run.frame.closeAll();
    showMessage(run, "NO DATA IN SYSTEM !!!");
    briefPause(run);
    backToMenu(run);
}

// Records are fixed-length, so entry n sits at a known place; with a count of 5 the next entry
// written is 6.
void openJournal(JournalRun& run) {
    run.frame.openRandom(kJournalSlot, "JOURNAL.DAT",
                         static_cast<int>(records::kJournalRecordLength));
    // A damaged count below 0 counts as an empty journal.
    run.journalCount = std::max<int>(run.frame.control().journalCount, 0);
    run.nextEntryNumber = run.journalCount + 1;
}

void openCustomerFiles(JournalRun& run) {
    common::Frame& frame = run.frame;
    // The control record is read first so the drive letter is current; a drive of B gives
    // "B:CUSTFILE.DAT".
    frame.readControlRecord();
    const std::string customerFile =
        std::string(1, frame.control().customerDrive) + ":CUSTFILE.DAT";
    frame.openRandom(kCustomerSlot, customerFile, static_cast<int>(records::kCustomerRecordLength));
    // The number of customers comes from the file's length, not from a stored count.
    run.customerCount = records::customerCount(frame.fileLength(kCustomerSlot));
    if (run.customerCount == 0) {
        showMessage(run, "NO CUSTOMERS ESTABLISHED !!!");
        frame.closeAll();
        frame.startProgram(common::program::kLormat);
    }
    frame.openRandom(kKeyIndexSlot, "FILEKEYS.DAT", static_cast<int>(records::kKeyBlockLength));
}

bool writeRecordChecked(JournalRun& run, int slot, std::int64_t n,
                        std::span<const std::uint8_t> bytes) {
    // attempt reports whether the write reached the disk or the handler skipped it.
    return run.frame.attempt([&] { return run.frame.machine().disk.writeRecord(slot, n, bytes); });
}

bool writeJournalEntry(JournalRun& run, std::int64_t n) {
    const auto bytes = records::encodeJournalRecord(run.journal);
    if (writeRecordChecked(run, kJournalSlot, n, bytes)) return true;
    // Leave the handler's message up long enough to be read.
    briefPause(run);
    return false;
}

// With 32766 entries the next is 32767 and fits; after that, nextEntryNumber is 32768 and nothing
// more is appended.
bool journalHasRoom(const JournalRun& run) {
    return run.nextEntryNumber <= kMaxEntries;
}

void countAppendedEntry(JournalRun& run) {
    // Reading the control record again keeps its other fields current, so only the count is
    // changed when it is written back.
    run.frame.readControlRecord();
    records::ControlRecord control = run.frame.control();
    // The cast cannot overflow, since appendJournalEntry checks journalHasRoom before calling
    // this.
    control.journalCount = static_cast<std::int16_t>(run.nextEntryNumber);
    run.frame.writeControlRecord(control);
    run.journalCount = run.nextEntryNumber;
    ++run.nextEntryNumber;
}

bool appendJournalEntry(JournalRun& run) {
    if (!journalHasRoom(run)) {
        showMessage(run, "JOURNAL FULL !!!");
        briefPause(run);
        return false;
    }
    // The count is raised only after the record is on disk; a failed write returns before it.
    if (!writeJournalEntry(run, run.nextEntryNumber)) return false;
    countAppendedEntry(run);
    return true;
}

} // namespace vantro::journal_maintenance
