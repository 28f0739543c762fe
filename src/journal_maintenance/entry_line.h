#pragma once

#include "journal_maintenance/journal_run.h"

namespace vantro::journal_maintenance {

// The journal entry line, shared by adding, correcting and the purge/display pages.

// Sets the shown month and day from the date of an entry just read from the file; a
// purged entry leaves them as they were.
void takeShownDate(JournalRun& run);

// Writes the journal record buffer as one line at the first entry position. With the
// customer name, the name of the customer buffer goes on row 16; in add mode, the
// tenth added line wipes the screen and the next one starts on row 4 again.
void showLine(JournalRun& run, bool withCustomerName = true);

// Starts a new line: row 16 wiped, the customer name blank, the line shown.
void startLine(JournalRun& run);

// Asks the eleven fields of the line one after the other, then "Correct (Y/N)?", until
// the line is accepted. Escape steps back a field; Escape in the month field ends the
// function (back to the menu).
void enterLine(JournalRun& run);

} // namespace vantro::journal_maintenance
