#pragma once

#include "end_of_day_reports/report_run.h"
#include "records/category_totals.h"
#include "records/year_to_date_file.h"

namespace vantro::end_of_day_reports {

// The year-to-date file on dataDrive, and whether it archives each saved day (a
// hard-disk installation).
records::YearToDateFile yearToDateFile(const ReportRun& run);

// Opens dataDrive + "SJYTDCAT.DAT" in the set slot; a file without a whole record is
// given a zero set in records 1 to 4.
void openYearToDateFile(ReportRun& run);

// Appends the set behind the last whole record of the file open in the set slot.
void appendSet(ReportRun& run, const records::CategoryTotalsSet& set);

// The period's set from the archived days of the file open in the set slot, from
// record `firstSet` on: the cumulative set of its last day less that of the day before
// its first (see choosePeriodSets).
records::CategoryTotalsSet archivedPeriodSet(ReportRun& run, std::int64_t firstSet);

} // namespace vantro::end_of_day_reports
