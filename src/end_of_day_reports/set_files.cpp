#include "end_of_day_reports/set_files.h"

#include <algorithm>

namespace vantro::end_of_day_reports {
namespace {

using records::kCategoryRecordLength;
using records::kRecordsPerSet;

constexpr int kRecordLength = static_cast<int>(kCategoryRecordLength);
const char* const kYearToDateName = "SJYTDCAT.DAT";
const char* const kCopyName = "SJYTDCAT.TMP";

std::int64_t wholeRecords(common::Frame& frame, int slot) {
    return frame.fileLength(slot) / kRecordLength;
}

records::SetRecordNumbers setNumbers(std::int64_t first) {
    return {first, first + 1, first + 2, first + 3};
}

} // namespace

void writeSetGrowingFirst(common::Frame& frame, int slot, const records::SetRecordNumbers& numbers,
                          const records::CategoryTotalsSet& set) {
    // Encoded first, so a value the format cannot hold writes none of the records.
    std::array<std::array<std::uint8_t, kCategoryRecordLength>, kRecordsPerSet> encoded;
    for (std::size_t i = 0; i < kRecordsPerSet; ++i)
        encoded[i] = records::encodeCategoryRecord(set.records[i]);
    const auto highest = static_cast<std::size_t>(std::max_element(numbers.begin(), numbers.end()) -
                                                  numbers.begin());
    frame.writeRecord(slot, numbers[highest], encoded[highest]);
    for (std::size_t i = 0; i < kRecordsPerSet; ++i)
        if (i != highest) frame.writeRecord(slot, numbers[i], encoded[i]);
}

void openYearToDateFile(ReportRun& run) {
    common::Frame& frame = run.frame;
    frame.close(kSetSlot);
    frame.openRandom(kSetSlot, run.dataDrive + kYearToDateName, kRecordLength);
    if (wholeRecords(frame, kSetSlot) == 0)
        writeSetGrowingFirst(frame, kSetSlot, records::yearToDateSetRecords,
                             records::CategoryTotalsSet{});
}

void replaceYearToDateSet(ReportRun& run, const records::CategoryTotalsSet& set) {
    common::Frame& frame = run.frame;
    const std::string name = run.dataDrive + kYearToDateName;
    const std::string copy = run.dataDrive + kCopyName;
    const std::int64_t records = wholeRecords(frame, kSetSlot);

    // Opened for output first to empty a copy an earlier failure left behind.
    frame.openOutput(kSetCopySlot, copy);
    frame.close(kSetCopySlot);
    frame.openRandom(kSetCopySlot, copy, kRecordLength);
    writeSetGrowingFirst(frame, kSetCopySlot, records::yearToDateSetRecords, set);
    for (std::int64_t r = static_cast<std::int64_t>(kRecordsPerSet) + 1; r <= records; ++r)
        frame.writeRecord(kSetCopySlot, r, frame.readRecord(kSetSlot, r));
    frame.close(kSetCopySlot);
    frame.close(kSetSlot);
    frame.rename(copy, name);
}

void appendSet(ReportRun& run, const records::CategoryTotalsSet& set) {
    const std::int64_t records = wholeRecords(run.frame, kSetSlot);
    writeSetGrowingFirst(run.frame, kSetSlot, setNumbers(records + 1), set);
}

records::CategoryTotalsSet archivedPeriodSet(ReportRun& run) {
    common::Frame& frame = run.frame;
    const std::int64_t records = wholeRecords(frame, kSetSlot);
    std::vector<std::int16_t> dates;
    for (std::int64_t r = 1; r <= records; r += static_cast<std::int64_t>(kRecordsPerSet))
        dates.push_back(records::decodeCategoryRecord(frame.readRecord(kSetSlot, r)).dateWord);

    const PeriodSets chosen = choosePeriodSets(dates, run.fromDay, run.toDay);
    if (!chosen.later) return {};
    const auto setAt = [&](std::size_t index) {
        const auto first = static_cast<std::int64_t>(index * kRecordsPerSet) + 1;
        return records::readCategoryTotalsSet(frame, kSetSlot, setNumbers(first));
    };
    const records::CategoryTotalsSet earlier =
        chosen.earlier ? setAt(*chosen.earlier) : records::CategoryTotalsSet{};
    return setDifference(setAt(*chosen.later), earlier);
}

} // namespace vantro::end_of_day_reports
