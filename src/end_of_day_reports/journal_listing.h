#pragma once

#include "end_of_day_reports/report_run.h"

namespace vantro::end_of_day_reports {

inline constexpr const char* kJournalLineMask =
    "####   ###### ####.## ####.##  ####.##  ####.## ####.## ####.## ####.## #####.##";

// The range and page line and an empty line, then (unless the run asks for none) the
// column heading: each line to the printer when printing, then to the screen.
void printRangeAndPage(ReportRun& run);

// The title, the range and page line, and (unless the run asks for none) the column
// heading: each line to the printer when printing, then to the screen.
void printJournalHeading(ReportRun& run);

// Lists the journal entries of the range through the journal line mask and adds them
// up; purged entries print as VOID lines; a printed page holds 53 entries. Ends with
// the total line and a form feed. The journal is open in its slot and is closed here.
void listJournal(ReportRun& run, int journalCount);

} // namespace vantro::end_of_day_reports
