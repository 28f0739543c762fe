/*
 * Reads and extends the year-to-date file open in the set slot. yearToDateFile describes the file
 * from the run's drive and installation. appendSet writes a new set behind the last whole record.
 * archivedPeriodSet reads the date of each archived set, lets choosePeriodSets pick two of them
 * and returns their difference.
 */
#include "end_of_day_reports/set_files.h"

namespace vantro::end_of_day_reports {
namespace {

using records::kRecordsPerSet;

std::int64_t wholeRecords(common::Frame& frame, int slot) {
    // Integer division drops a partial record at the end of the file.
    return frame.fileLength(slot) / static_cast<std::int64_t>(records::kCategoryRecordLength);
}

records::SetRecordNumbers setNumbers(std::int64_t first) {
    return {first, first + 1, first + 2, first + 3};
}

} // namespace

records::YearToDateFile yearToDateFile(const ReportRun& run) {
    return {.drive = run.dataDrive,
            .archivesDays = run.hardDiskInstallation,
            .slot = kSetSlot,
            .copySlot = kSetCopySlot};
}

void openYearToDateFile(ReportRun& run) {
    records::openSetFile(run.frame, kSetSlot, yearToDateFile(run).name());
}

void appendSet(ReportRun& run, const records::CategoryTotalsSet& set) {
    const std::int64_t records = wholeRecords(run.frame, kSetSlot);
    // With 8 whole records, the set goes into records 9 to 12.
    records::writeSetGrowingFirst(run.frame, kSetSlot, setNumbers(records + 1), set);
}

records::CategoryTotalsSet archivedPeriodSet(ReportRun& run, std::int64_t firstSet) {
    common::Frame& frame = run.frame;
    const std::int64_t numbered =
        records::numberedRecords(frame.fileLength(kSetSlot), records::kCategoryRecordLength);
    const auto perSet = static_cast<std::int64_t>(kRecordsPerSet);
    std::vector<std::int16_t> dates;
    // Only complete sets are read, and the date of a set is taken from its first record.
    for (std::int64_t r = firstSet; r + perSet - 1 <= numbered; r += perSet)
        dates.push_back(records::decodeCategoryRecord(frame.readRecord(kSetSlot, r)).dateWord);

    const PeriodSets chosen = choosePeriodSets(dates, run.fromDay, run.toDay);
    // When no set is dated on or before the last day, the result is a default-constructed set.
    if (!chosen.later) return {};
    const auto setAt = [&](std::size_t index) {
        const std::int64_t first = firstSet + static_cast<std::int64_t>(index) * perSet;
        return records::readCategoryTotalsSet(frame, kSetSlot, setNumbers(first));
    };
    const records::CategoryTotalsSet earlier =
        chosen.earlier ? setAt(*chosen.earlier) : records::CategoryTotalsSet{};
    return setDifference(setAt(*chosen.later), earlier);
}

} // namespace vantro::end_of_day_reports
