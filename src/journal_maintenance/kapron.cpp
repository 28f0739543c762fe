/*
 * Runs the sales journal menu: startUp readies the frame, reads today's date, builds the calendar
 * and programs the seven function keys, then the menu is shown and a selection is read. Escape or
 * 6 go to the main menu and 7 to the sales screen; any other choice opens the journal, shows the
 * caution and heading, and hands control to one journal function. Each of those functions ends by
 * starting a program, so runKapron never goes on past its switch.
 */
#include "journal_maintenance/kapron.h"

#include "common/program_table.h"
#include "journal_maintenance/journal_functions.h"

#include "common/standard_questions.h"

#include <array>
#include <optional>
#include <string>

namespace vantro::journal_maintenance {
namespace {

// The number of entries also sets how many function keys are programmed and the highest selection
// accepted.
constexpr std::array<const char*, 7> kMenuEntries{
    "F1. Add a Transaction",      "F2. Purge/Display Transactions",
    "F3. Correct Transaction",    "F4. Create Credits",
    "F5. Create Debits",          "F6. Return to VANTRO Menu",
    "F7. Return to Sales Screen",
};

void startUp(JournalRun& run) {
    run.frame.startUp();
    run.today = common::readToday(run.frame.machine().clock.dateText());
    // The calendar needs today's year for February.
    resetEntryPositions(run);
    run.frame.screen().clear();
    // A lead character of 0 leaves the selection field empty at first.
    run.entry.leadCharacter = 0;
    common::programMenuKeys(run.frame, static_cast<int>(kMenuEntries.size()));
}

void showMenu(JournalRun& run) {
    platform::Screen& screen = run.frame.screen();
    // Title on row 1, a rule of 64 underscores below it, then the entries on rows 4 to 10 at
    // column 16.
    writeAt(run, 1, 5, "S A L E S  J O U R N A L  F I L E  M A I N T E N A N C E");
    screen.endLine();
    screen.write(std::string(64, '_'));
    screen.endLine();
    screen.endLine();
    for (std::size_t i = 0; i < kMenuEntries.size(); ++i)
        writeAt(run, 4 + static_cast<int>(i), 16, kMenuEntries[i]);
}

// Before a journal function: the journal opened, the warning shown, and for adding,
// correcting and the display the column heading of the entry line.
void prepareJournalFunction(JournalRun& run, int selection) {
    // The journal must be opened before the check, because the count it tests comes from
    // openJournal.
    openJournal(run);
    // Adding (1) works on an empty journal; every other function needs at least one entry.
    if (selection > 1 && run.journalCount == 0) noDataInSystem(run);
    showMessage(run, "*** CAUTION *** SYSTEM INTERACTIVE MODE NOT IN USE");
    briefPause(run);
    // Only adding, the display and correcting (1 to 3) use the entry line, so only they get the
    // column heading; row 1 from column 40 is blanked first.
    if (selection < 4) {
        writeAt(run, 1, 40, std::string(24, ' '));
        writeAt(run, 2, 1, "DATE  CUST#  INV# M.CHARGE VISA   CASH CHEQUE CHARGE  SALES   TAX");
        writeAt(run, 3, 1, std::string(65, '_'));
    }
}

} // namespace

void runKapron(platform::Machine& machine) {
    JournalRun run(machine);
    startUp(run);
    showMenu(run);
    const std::optional<int> selection =
        common::askMenuSelection(run.frame, run.entry, static_cast<int>(kMenuEntries.size()));
    // No selection means Escape, which leaves like 6.
    if (!selection || *selection == 6) {
        run.frame.closeAll();
        run.frame.startProgram(common::program::kObrin);
    }
    if (*selection == 7) {
        run.frame.closeAll();
        run.frame.startProgram(common::program::kGastol);
    }
    prepareJournalFunction(run, *selection);
    // Each function ends by starting the program again.
    switch (*selection) {
    // No break is needed: each function is [[noreturn]], so no case falls through to the next.
    case 2:
        purgeDisplayTransactions(run);
    case 3:
        correctTransactions(run);
    case 4:
        createPostings(run, kCredit);
    case 5:
        createPostings(run, kDebit);
    default: // 1, or Enter alone
        addTransactions(run);
    }
}

} // namespace vantro::journal_maintenance
