/*
 * Runs the add and correct functions of journal maintenance, each an endless loop over one entry
 * line at a time, left only through backToMenu from the questions. Adding appends each accepted
 * line as a new journal entry. Correcting reads an entry by record number, lets it be edited and
 * writes it back at the same number.
 */
#include "journal_maintenance/entry_line.h"
#include "journal_maintenance/journal_functions.h"

#include "common/number_text.h"
#include "common/screen_text.h"
#include "common/standard_questions.h"

namespace vantro::journal_maintenance {

void addTransactions(JournalRun& run) {
    run.journalMode = kAdd;
    run.linesAdded = 0;
    writeAt(run, 1, 40, "A D D ->");
    run.frame.screen().locate(4, 1);
    clearToEndOfRow16(run);
    openCustomerFiles(run);
    for (;;) {
        // Each new line starts as a copy of the entry just added.
        startLine(run);
        enterLine(run);
        common::writeMessage(run.frame, 16, 1,
                             "Adding Journal Entry #" +
                    common::plainNumber(static_cast<double>(run.nextEntryNumber)));
        run.frame.screen().endLine();
        if (!appendJournalEntry(run)) continue;
        ++run.linesAdded;
        // Only a line that was appended moves the field positions down a row, so after a failed
        // append the next line is entered on the same row.
        for (int& position : run.entryPositions)
            position += kOneRowDown;
    }
}

void correctTransactions(JournalRun& run) {
    run.journalMode = kCorrect;
    writeAt(run, 1, 40, "CORRECT");
    run.frame.screen().locate(3, 64);
    clearToEndOfRow16(run);
    openCustomerFiles(run);
    for (;;) {
        const std::optional<std::int64_t> n =
            common::askRecordNumber(run.frame, run.entry, run.journalCount);
        if (!n) backToMenu(run);
        run.journal = records::readJournalRecord(run.frame, kJournalSlot, *n);
        // The stored day of the year is turned back into the month and day the line shows.
        takeShownDate(run);
        showLine(run);
        startLine(run);
        enterLine(run);
        showMessage(run, "Corrected...");
        writeJournalEntry(run, *n);
    }
}

} // namespace vantro::journal_maintenance
