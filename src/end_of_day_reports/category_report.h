#pragma once

#include "end_of_day_reports/report_run.h"
#include "records/category_totals.h"

namespace vantro::end_of_day_reports {

inline constexpr const char* kCategoryLineMask =
    "\\ \\      #### .###  #,###.##    #### .###  #,###.##";

// Adds a set onto the working totals and takes the count totals of both price groups.
void loadCategoryTotals(ReportRun& run, const records::CategoryTotalsSet& set);

// The 133-column category report from the working totals, on the printer only, with
// shares and column totals; fills the export lines of every category either way.
void printCategoryReport(ReportRun& run);

// The first category pass, "DAILY": the day's set from the key index (for a period
// on a diskette installation, the archived sets of the period), the report and the
// DA export.
void dailyCategoryPass(ReportRun& run);

// The template, the report and the export of the totals now held.
void categoryReportAndExport(ReportRun& run);

} // namespace vantro::end_of_day_reports
