#pragma once

#include "end_of_day_reports/report_run.h"
#include "records/category_totals.h"

namespace vantro::end_of_day_reports {

// Writes a set's four records, the highest record number first: a set appended at
// the end of a file then grows the file to its full length in one write, so a full
// disk stops it before any of its records is written, never half way.
void writeSetGrowingFirst(common::Frame& frame, int slot, const records::SetRecordNumbers& numbers,
                          const records::CategoryTotalsSet& set);

// Opens dataDrive + "SJYTDCAT.DAT" in the set slot; a file without a whole record is
// given a zero set in records 1 to 4.
void openYearToDateFile(ReportRun& run);

// Replaces records 1 to 4 of the year-to-date file open in the set slot with the set
// and closes it. The file is written anew under a temporary name (the records after
// the set copied over) and then takes the file's name in one rename, so a failure
// while writing leaves the old set whole: never a mixture of old and new records.
void replaceYearToDateSet(ReportRun& run, const records::CategoryTotalsSet& set);

// Appends the set behind the last whole record of the file open in the set slot.
void appendSet(ReportRun& run, const records::CategoryTotalsSet& set);

// The period's set from the archive open in the set slot: the cumulative set of its
// last day less that of the day before its first (see choosePeriodSets).
records::CategoryTotalsSet archivedPeriodSet(ReportRun& run);

} // namespace vantro::end_of_day_reports
