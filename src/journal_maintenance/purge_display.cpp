#include "journal_maintenance/entry_line.h"
#include "journal_maintenance/journal_functions.h"

#include "common/print_line.h"
#include "common/record_walk.h"

namespace vantro::journal_maintenance {
namespace {

constexpr int kLastLinePosition = 832; // row 14: a page holds rows 4 to 14
constexpr int kFirstLinePosition = 192;

void showPageLine(JournalRun& run, std::int64_t currentRecord) {
    if (run.entryPositions[0] > kLastLinePosition) {
        run.frame.screen().locate(4, 1);
        clearToEndOfRow16(run);
        run.entryPositions[0] = kFirstLinePosition;
    }
    showLine(run, false);
    run.entryPositions[0] += kOneRowDown;
    run.frame.screen().locate(1, 59);
    common::PrintLine(run.frame.display())
        .mask("#####")
        .number(static_cast<int>(currentRecord))
        .end();
}

} // namespace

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
    walk.show = [&](std::int64_t n) {
        takeShownDate(run);
        showPageLine(run, n);
    };
    walk.purge = [&](std::int64_t n) {
        run.journal.dayOfYear = 0;
        writeJournalEntry(run, n);
    };
    walk.leave = [&] { backToMenu(run); };
    walk.nothingLeft = [&] { noDataInSystem(run); };
    common::walkRecords(run.frame, run.entry, walk);
    backToMenu(run);
}

} // namespace vantro::journal_maintenance
