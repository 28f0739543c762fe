/*
 * Runs the end-of-day reports in a fixed order. First come the output device, the installation's
 * data drive and the year's calendar. Then come the journal range, the journal listing, the income
 * statement, the daily category pass and the finishing questions. Each stage works on the one
 * ReportRun, which carries the printer choice, the range and the totals from one stage to the
 * next.
 */
#include "end_of_day_reports/zorbel.h"

#include "common/field_entry.h"
#include "common/frame.h"
#include "common/printer_output.h"
#include "common/program_table.h"
#include "end_of_day_reports/category_report.h"
#include "end_of_day_reports/income_statement.h"
#include "end_of_day_reports/journal_listing.h"
#include "end_of_day_reports/report_range.h"
#include "end_of_day_reports/year_to_date.h"
#include "records/journal_record.h"

namespace vantro::end_of_day_reports {
namespace {

// "P" sends the reports to the printer as well; anything else keeps them on the
// screen. Escape leaves for the main menu.
void askOutputDevice(ReportRun& run) {
    common::FieldEntry entry;
    entry.fieldLength = 1;
    entry.promptText = "Output to (P)rinter or (S)creen ?";
    entry.promptPosition = 896;
    entry.fieldPosition = 930;
    // Any character from space to 'z' is accepted, but only a capital P chooses the printer.
    entry.lowestCharacter = 32;
    entry.highestCharacter = 122;
    entry.leadCharacter = 'S';
    entry.enterField(run.frame);
    if (entry.escaped()) run.frame.startProgram(common::program::kObrin);
    run.screen().locate(15, 1);
    // Blanks row 15, where the question stood.
    run.screen().write(std::string(79, ' '));
    run.outputToPrinter = entry.entryText == "P";
}

} // namespace

void runZorbel(platform::Machine& machine) {
    common::Frame frame(machine, common::reportsVariant());
    frame.startUp();
    ReportRun run(frame);

    platform::Screen& screen = machine.screen;
    screen.clear();
    screen.locate(1, 11);
    screen.write("F I N A N C I A L  R E P O R T");
    screen.endLine();

    askOutputDevice(run);
    run.hardDiskInstallation = records::isHardDiskInstallation(frame.control());
    if (run.hardDiskInstallation) run.dataDrive = "C:";
    run.daysInMonth = common::buildCalendar(common::readToday(machine.clock.dateText()).year);

    frame.openRandom(kJournalSlot, "JOURNAL.DAT", static_cast<int>(records::kJournalRecordLength));
    const int journalCount = frame.control().journalCount;
    // With no journal entries, the run ends at once and starts the main menu.
    if (journalCount <= 0) endReportRun(run);

    enterReportRange(run);
    screen.locate(3, 1);
    screen.write(std::string(1, '\0'));
    run.pageNumber = 1;
    // On the printer, the journal starts under the letterhead.
    if (run.printing()) printLetterhead(frame);
    printJournalHeading(run);
    listJournal(run, journalCount);

    printIncomeStatement(run);
    dailyCategoryPass(run);
    finishReportRun(run);
}

} // namespace vantro::end_of_day_reports
