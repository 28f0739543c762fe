/*
 * Runs one pass of the sales file maintenance program. Start-up reads today's date and sets the
 * function keys for the six menu entries, then the menu is shown and one selection asked. Entries
 * 5 and 6 close all files and start another program. Any other selection opens the sales and
 * lookup files, shows the sales column heading and runs its function, which starts the program
 * again when done.
 */
#include "sales_file_maintenance/melvor.h"

#include "common/program_table.h"
#include "sales_file_maintenance/sales_functions.h"

#include "common/screen_text.h"
#include "common/standard_questions.h"

#include <array>
#include <optional>
#include <string>

namespace vantro::sales_file_maintenance {
namespace {

constexpr std::array<const char*, 6> kMenuEntries{
    "F1. Add a Sale",          "F2. Purge/Display Sales",   "F3. Correct Sale",
    "F4. Print Sales Records", "F5. Return to VANTRO Menu", "F6. Return to Sales Screen",
};

// Selections below this one (add, purge/display, correct) get the caution notice; printing does
// not.
constexpr int kPrintSelection = 4;

void startUp(SalesRun& run) {
    run.frame.startUp();
    // The field codes are reset on every start, since adding moves them one row down per line
    // entered.
    run.salesFieldCodes = kSalesFieldCodes;
    run.frame.screen().clear();
    run.entry.leadCharacter = ' ';
    run.today = common::readToday(run.frame.machine().clock.dateText());
    common::programMenuKeys(run.frame, static_cast<int>(kMenuEntries.size()));
}

void showMenu(SalesRun& run) {
    platform::Screen& screen = run.frame.screen();
    common::writeAt(run.frame, 1, 11, "S A L E S  F I L E  M A I N T E N A N C E");
    screen.endLine();
    screen.write(std::string(64, '_'));
    screen.endLine();
    screen.endLine();
    for (std::size_t i = 0; i < kMenuEntries.size(); ++i)
        common::writeAt(run.frame, 4 + static_cast<int>(i), 16, kMenuEntries[i]);
}

// Before a sales function: the files opened, the caution notice for all but printing,
// and the column heading of the sales line.
void prepareSalesFunction(SalesRun& run, int selection) {
    openSalesFile(run);
    // Every function but adding needs records, so a sales count of 0 calls noSalesData before the
    // lookup files open.
    if (selection > 1 && run.salesRecordCount == 0) noSalesData(run);
    openLookupFiles(run);
    if (selection < kPrintSelection) {
        common::showMessage(run.frame, "*** CAUTION *** SYSTEM INTERACTIVE MODE NOT IN USE");
        common::briefPause(run.frame);
    }
    // Clears 31 columns from column 33 of row 1, to the right of where each function writes its
    // mode word.
    common::writeAt(run.frame, 1, 33, std::string(31, ' '));
    common::writeAt(run.frame, 2, 1,
                    "SOLD DATE  ITEM #  SALES STATUS   PRICE CUST # ITEMS EXPIRY DATE");
    common::writeAt(run.frame, 3, 1, std::string(65, '_'));
}

} // namespace

void runMelvor(platform::Machine& machine) {
    SalesRun run(machine);
    startUp(run);
    showMenu(run);
    const std::optional<int> selection =
        common::askMenuSelection(run.frame, run.entry, static_cast<int>(kMenuEntries.size()));
    // No selection is treated like 5, going back to the VANTRO menu.
    if (!selection || *selection == 5) {
        run.frame.closeAll();
        run.frame.startProgram(common::program::kObrin);
    }
    // Selection 6 goes back to the sales screen program, and both leaving entries close every file
    // first.
    if (*selection == 6) {
        run.frame.closeAll();
        run.frame.startProgram(common::program::kGastol);
    }
    prepareSalesFunction(run, *selection);
    // Each function ends by starting the program again.
    switch (*selection) {
    case 2:
        purgeDisplaySales(run);
    case 3:
        correctSales(run);
    case kPrintSelection:
        printSales(run);
    default: // 1, or Enter alone
        addSales(run);
    }
}

} // namespace vantro::sales_file_maintenance
