/*
 * Drives the statement program from start to finish. It sets up the screen and today's date, opens
 * the customer file, asks the questions, prints the statements, and then shows the count and total
 * before starting kObrin. The steps share one BillingRun, which carries the answers and the
 * tallies between them.
 */
#include "billing/wendra.h"

#include "billing/billing_steps.h"

#include "common/colours.h"
#include "common/print_line.h"
#include "common/program_table.h"
#include "common/screen_text.h"

#include <string>

namespace vantro::billing {
namespace {

constexpr int kTitleRow = 1, kTitleColumn = 12;
constexpr int kCountRow = 12, kTotalRow = 13, kFigureColumn = 24;
constexpr int kMessageRow = 16;
constexpr const char* kCountMask = "       #####";
constexpr const char* kTotalMask = "$$###,###.##";

void startUp(BillingRun& run) {
    run.frame.startUp();
    // Today's date is read from the clock's text and is the default answer to the statement date
    // question.
    run.today = common::readToday(run.frame.machine().clock.dateText());
    platform::Screen& screen = run.frame.screen();
    screen.setForeground(common::colour::kText);
    screen.clear();
    common::writeAt(run.frame, kTitleRow, kTitleColumn,
                    "S T A T E M E N T S   O F   A C C O U N T");
    // The rule is 41 characters long, the same length as the spaced-out title.
    common::writeAt(run.frame, kTitleRow + 1, kTitleColumn, std::string(41, '_'));
}

// The count and total of the statements, then a key for the main menu.
[[noreturn]] void showTotals(BillingRun& run) {
    // Every file is closed before the totals are shown.
    run.frame.closeAll();
    platform::Screen& screen = run.frame.screen();
    common::writeAt(run.frame, kCountRow, 1, "Statements printed");
    screen.locate(kCountRow, kFigureColumn);
    // The count and the total are written to the screen at the figure column, through the same
    // masked line formatting used for printing.
    common::PrintLine(run.frame.display()).mask(kCountMask).number(run.statementsPrinted);
    common::writeAt(run.frame, kTotalRow, 1, "Total of the balances");
    screen.locate(kTotalRow, kFigureColumn);
    common::PrintLine(run.frame.display()).mask(kTotalMask).number(run.totalBalance);
    // Ignore at the printer's question drops what was left to print: say so.
    if (run.frame.printerOff() && run.statementsPrinted > 0)
        common::writeAt(run.frame, kCountRow + 2, 1,
                        "PRINTER IGNORED: STATEMENTS WERE NOT ALL PRINTED !!!");
    common::showMessage(run.frame, "Press any key for the main menu");
    run.frame.machine().keyboard.waitKey();
    run.frame.startProgram(common::program::kObrin);
}

} // namespace

// The order matters. openCustomerFile sets customerCount, which askRange uses to cap the last
// customer, and printStatements reads the answers the questions leave behind.
void runWendra(platform::Machine& machine) {
    BillingRun run(machine);
    startUp(run);
    openCustomerFile(run);
    askStatementQuestions(run);
    printStatements(run);
    showTotals(run);
}

} // namespace vantro::billing
