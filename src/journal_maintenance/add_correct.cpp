#include "journal_maintenance/entry_line.h"
#include "journal_maintenance/journal_functions.h"

#include "common/number_text.h"

namespace vantro::journal_maintenance {
namespace {

constexpr int kRecordPromptPosition = 960; // row 16, column 1
constexpr int kRecordFieldPosition = 968;  // row 16, column 9

// The record number to correct; Escape or 0 ends the function.
std::int64_t askRecordNumber(JournalRun& run) {
    common::FieldEntry& entry = run.entry;
    for (;;) {
        entry.fieldLength = 6;
        entry.promptText = promptLine("Record #");
        entry.promptPosition = kRecordPromptPosition;
        entry.fieldPosition = kRecordFieldPosition;
        entry.lowestCharacter = '0';
        entry.highestCharacter = '9';
        entry.leadCharacter = 0;
        entry.enterField(run.frame);
        if (entry.escaped() || entry.entryValue == 0) backToMenu(run);
        if (entry.entryValue >= 1 && entry.entryValue <= run.journalCount)
            return static_cast<std::int64_t>(entry.entryValue);
    }
}

} // namespace

void addTransactions(JournalRun& run) {
    run.journalMode = kAdd;
    run.linesAdded = 0;
    writeAt(run, 1, 40, "A D D ->");
    run.frame.screen().locate(4, 1);
    common::clearToEndOfRow16(run.frame);
    openCustomerFiles(run);
    for (;;) {
        // Each new line starts as a copy of the entry just added.
        startLine(run);
        enterLine(run);
        writeAt(run, 16, 1,
                "Adding Journal Entry #" +
                    common::plainNumber(static_cast<double>(run.nextEntryNumber)));
        run.frame.screen().endLine();
        if (!appendJournalEntry(run)) continue;
        ++run.linesAdded;
        for (int& position : run.entryPositions)
            position += kOneRowDown;
    }
}

void correctTransactions(JournalRun& run) {
    run.journalMode = kCorrect;
    writeAt(run, 1, 40, "CORRECT");
    run.frame.screen().locate(3, 64);
    common::clearToEndOfRow16(run.frame);
    openCustomerFiles(run);
    for (;;) {
        const std::int64_t n = askRecordNumber(run);
        run.journal = records::readJournalRecord(run.frame, kJournalSlot, n);
        takeShownDate(run);
        showLine(run);
        startLine(run);
        enterLine(run);
        showMessage(run, "Corrected...");
        writeJournalEntry(run, n);
    }
}

} // namespace vantro::journal_maintenance
