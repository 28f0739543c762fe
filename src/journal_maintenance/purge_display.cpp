/*
 * Pages through the journal with the common record walk, which drives four callbacks: reading an
 * entry into the journal buffer and reporting whether it is live, showing it on the row the walk
 * chose, purging it in place, and leaving. Leaving goes back to the menu, and a journal with
 * nothing live ends in the no-data message.
 */
#include "journal_maintenance/entry_line.h"
#include "journal_maintenance/journal_functions.h"

#include "common/record_walk.h"

namespace vantro::journal_maintenance {

void purgeDisplayTransactions(JournalRun& run) {
    run.journalMode = kPurgeDisplay;
    writeAt(run, 1, 40, "R e c o r d # ->");
    run.frame.screen().locate(4, 1);
    clearToEndOfRow16(run);

    common::RecordWalk walk;
    walk.count = run.journalCount;
    walk.read = [&](std::int64_t n) {
        run.journal = records::readJournalRecord(run.frame, kJournalSlot, n);
        return !records::isPurged(run.journal);
    };
    walk.show = [&](int lineCode) {
        takeShownDate(run);
        // Only the month field's position moves to the row the walk chose; showLine lays the line
        // out from there.
        run.entryPositions[0] = lineCode;
        showLine(run, false);
    };
    walk.purge = [&](std::int64_t n) {
        // The entry is written back in place with its day of year set to 0; the journal count is
        // not lowered, so its number stays taken.
        run.journal.dayOfYear = 0;
        writeJournalEntry(run, n);
    };
    walk.leave = [&] { backToMenu(run); };
    walk.nothingLeft = [&] { noDataInSystem(run); };
    common::walkRecords(run.frame, run.entry, walk);
    backToMenu(run);
}

} // namespace vantro::journal_maintenance
