#pragma once

#include "common/calendar.h"
#include "end_of_day_reports/report_run.h"

#include <string>

namespace vantro::end_of_day_reports {

// A date as the range shows it when it was not typed: month, day and two-digit year,
// each with a leading blank, separated by "/" (" 5/ 23/ 86").
std::string builtDateText(const common::DateParts& date);

// A typed date is taken only with a month of 1 to 12 and a day of 1 to 31.
bool acceptableDate(const common::DateParts& date);

// Asks "From Date" and "To Date" on row 23 and sets the range, its heading and
// whether it is a period. Escape at the first date starts the main menu; at the
// second it asks the first again.
void enterReportRange(ReportRun& run);

} // namespace vantro::end_of_day_reports
