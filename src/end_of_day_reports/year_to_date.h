#pragma once

#include "end_of_day_reports/report_run.h"

namespace vantro::end_of_day_reports {

// What follows the first category pass: for a period, the end of the run; for a day,
// the year-to-date pass (the stored totals plus the day's), then the questions that
// save the new year-to-date totals (and archive them on a diskette installation),
// clear the day's totals and, at the end of the year, the year's. Ends the run.
[[noreturn]] void finishReportRun(ReportRun& run);

// Asks for the master diskette where the archive diskette went in, ends the printout
// and starts the main menu.
[[noreturn]] void endReportRun(ReportRun& run);

} // namespace vantro::end_of_day_reports
