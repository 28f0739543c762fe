#include "end_of_day_reports/year_to_date.h"

#include "common/field_entry.h"
#include "common/printer_output.h"
#include "common/program_table.h"
#include "common/screen_text.h"
#include "end_of_day_reports/category_report.h"
#include "end_of_day_reports/set_files.h"

namespace vantro::end_of_day_reports {
namespace {

constexpr int kQuestionPrompt = 960;
const char* const kKeyIndexName = "FILEKEYS.DAT";

void blankQuestionRow(ReportRun& run) {
    run.screen().locate(23, 1);
    run.screen().write(std::string(79, ' '));
}

// A yes/no question on row 23; true when the answer is `answer`.
bool answered(ReportRun& run, const char* prompt, int fieldPosition, char lead, char answer) {
    common::FieldEntry entry;
    entry.fieldLength = 1;
    entry.promptText = prompt;
    entry.promptPosition = kQuestionPrompt;
    entry.fieldPosition = fieldPosition;
    entry.lowestCharacter = 'N';
    entry.highestCharacter = 'Y';
    entry.leadCharacter = lead;
    entry.enterField(run.frame);
    return entry.entryText == std::string(1, answer);
}

std::string yearToDateDrive(const ReportRun& run) {
    return run.hardDiskInstallation ? "C:" : "B:";
}

void yearToDatePass(ReportRun& run) {
    run.yearToDatePassDone = true;
    if (run.printing()) {
        const records::ControlRecord& control = run.frame.control();
        const std::string leadIn = common::controlCode(control.printerLeadIn);
        sendFormFeed(run.frame);
        // No line end follows these codes: they lead the next printed line.
        run.frame.printer().write(leadIn + common::controlCode(control.condensedOff));
        printLetterhead(run.frame);
        run.frame.printer().write(leadIn + common::controlCode(control.condensedOn));
    }
    run.reportPassName = "YTD";
    run.frame.close(kSetSlot);
    openYearToDateFile(run);
    loadCategoryTotals(
        run, records::readCategoryTotalsSet(run.frame, kSetSlot, records::yearToDateSetRecords));
    categoryReportAndExport(run);
}

void saveYearToDate(ReportRun& run) {
    blankQuestionRow(run);
    run.screen().locate(23, 1);
    run.screen().write("Saving Category Reports ...");
    run.dataDrive = yearToDateDrive(run);
    openYearToDateFile(run);
    const auto change = run.frame.beginBulkChange(); // the new file in place, or none
    // On a hard disk the day is archived in the same file, in the same rename.
    records::replaceYearToDateSet(run.frame, yearToDateFile(run),
                                  setFromTotals(run.working, run.daySetDate), true);
}

// The archive diskette takes the master's place in drive A and receives the day's
// new year-to-date totals behind the sets of the days before.
void archiveDay(ReportRun& run) {
    run.dataDrive = "A:";
    common::writeMessage(run.frame, 16, 1, "INSERT VANTRO ARCHIVAL DISK IN DRIVE A. PRESS ANY KEY");
    run.frame.machine().keyboard.waitKey();
    run.archiveDisketteIn = true;
    openYearToDateFile(run);
    run.archivedToday = true;
    const auto change = run.frame.beginBulkChange(); // the day's four records, or none
    appendSet(run, setFromTotals(run.working, run.daySetDate));
    run.frame.close(kSetSlot);
}

void resetDailyTotals(ReportRun& run) {
    const auto change = run.frame.beginBulkChange(); // the day's four records, or none
    run.frame.close(kSetSlot);
    run.frame.openRandom(kSetSlot, kKeyIndexName, static_cast<int>(records::kCategoryRecordLength));
    records::writeSetGrowingFirst(run.frame, kSetSlot, records::dailySetRecords,
                                  records::CategoryTotalsSet{});
    run.frame.close(kSetSlot);
}

void resetYearToDate(ReportRun& run) {
    run.dataDrive = yearToDateDrive(run);
    openYearToDateFile(run);
    const auto change = run.frame.beginBulkChange(); // the new file in place, or none
    records::replaceYearToDateSet(run.frame, yearToDateFile(run), records::CategoryTotalsSet{},
                                  false);
}

} // namespace

void finishReportRun(ReportRun& run) {
    if (run.periodReport) endReportRun(run);
    yearToDatePass(run);

    run.screen().endLine();
    // The question row may still hold the end of the report: a question owns its row.
    blankQuestionRow(run);
    if (answered(run, "Save these totals for YTD category report (Y/N)?", 1009, 'Y', 'N'))
        endReportRun(run);
    saveYearToDate(run);
    if (!run.archivedToday && !run.hardDiskInstallation) archiveDay(run);

    blankQuestionRow(run);
    if (answered(run, "Reset daily category report (Y/N)?", 995, 'Y', 'N')) endReportRun(run);
    resetDailyTotals(run);

    blankQuestionRow(run);
    if (answered(run, "End of year. Reset YTD Category Report (Y/N)?", 1005, 'N', 'Y'))
        resetYearToDate(run);
    endReportRun(run);
}

void endReportRun(ReportRun& run) {
    run.frame.close(kSetSlot);
    const bool disketteSwapped =
        run.archiveDisketteIn || (!run.hardDiskInstallation && run.periodReport);
    if (disketteSwapped) {
        common::writeMessage(run.frame, 16, 1, "REPLACE VANTRO MASTER IN DRIVE A. PRESS ANY KEY");
        run.frame.machine().keyboard.waitKey();
    }
    if (run.printing()) {
        const records::ControlRecord& control = run.frame.control();
        sendFormFeed(run.frame);
        sendCodes(run.frame, common::controlCode(control.printerLeadIn) +
                                 common::controlCode(control.condensedOff));
    }
    run.frame.startProgram(common::program::kObrin);
}

} // namespace vantro::end_of_day_reports
