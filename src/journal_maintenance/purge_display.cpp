#include "journal_maintenance/entry_line.h"
#include "journal_maintenance/journal_functions.h"

#include "common/print_line.h"

namespace vantro::journal_maintenance {
namespace {

constexpr int kLastLinePosition = 832; // row 14: a page holds rows 4 to 14
constexpr int kFirstLinePosition = 192;

// "N" (and anything but the answers below) moves on to the next older entry.
char askAnswer(JournalRun& run) {
    common::FieldEntry& entry = run.entry;
    entry.fieldLength = 1;
    entry.promptText = promptLine("(N)ext, (P)revious, (D)elete or (Q)uit");
    entry.promptPosition = 960; // row 16, column 1
    entry.fieldPosition = 999;  // row 16, column 40
    entry.lowestCharacter = 32;
    entry.highestCharacter = 122;
    entry.leadCharacter = 'N';
    entry.enterField(run.frame);
    if (entry.escaped()) return 'Q';
    return entry.entryText.empty() ? 'N' : entry.entryText[0];
}

void showPageLine(JournalRun& run, std::int64_t currentRecord) {
    if (run.entryPositions[0] > kLastLinePosition) {
        run.frame.screen().locate(4, 1);
        common::clearToEndOfRow16(run.frame);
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
    common::clearToEndOfRow16(run.frame);

    // Steps since an entry was last shown: a whole round (the record numbers 1 to the
    // count, and the one above it where each round starts) without one means every
    // entry is purged, and there is nothing left to show.
    std::int64_t stepsWithoutEntry = 0;
    for (std::int64_t currentRecord = 0;; --currentRecord) {
        if (currentRecord < 1) currentRecord = run.nextEntryNumber;
        // Records above the count are not part of the journal, whatever the file holds.
        if (currentRecord <= run.journalCount) {
            run.journal = records::readJournalRecord(run.frame, kJournalSlot, currentRecord);
        }
        if (currentRecord > run.journalCount || records::isPurged(run.journal)) {
            if (++stepsWithoutEntry > run.journalCount) noDataInSystem(run);
            continue;
        }
        stepsWithoutEntry = 0;
        takeShownDate(run);
        showPageLine(run, currentRecord);

        switch (askAnswer(run)) {
        case 'P':
            currentRecord += 2;
            break;
        case 'Q':
            backToMenu(run);
        case 'D':
            run.journal.dayOfYear = 0;
            writeAt(run, 16, 40, "Purged...");
            run.frame.screen().write(common::Frame::kBlankLine);
            run.frame.screen().endLine();
            writeJournalEntry(run, currentRecord);
            break;
        default:
            break;
        }
    }
}

} // namespace vantro::journal_maintenance
