/*
 * Holds the arithmetic on category totals: adding stored sets into the working tables, summing
 * count columns, taking shares, choosing and subtracting archived sets for a period, and turning
 * the tables back into a set. Each table holds two records' values: the first half from a group's
 * amount record and the second from its count record. addSet and setFromTotals map records 0 and 1
 * to price group B, and records 2 and 3 to price group A.
 */
#include "end_of_day_reports/working_totals.h"

#include <algorithm>
#include <cmath>

namespace vantro::end_of_day_reports {
namespace {

using records::kCategoryValueCount;

void addRecord(records::PriceGroupTotals& group, std::size_t half,
               const records::CategoryRecord& record) {
    // Half 0 fills indices 0 to kCategoryValueCount - 1, and half 1 fills the next
    // kCategoryValueCount indices.
    for (std::size_t i = 0; i < kCategoryValueCount; ++i)
        group[half * kCategoryValueCount + i] += record.values[i];
}

void copyHalf(const records::PriceGroupTotals& group, std::size_t half,
              records::CategoryRecord& record) {
    std::copy_n(group.begin() + static_cast<std::ptrdiff_t>(half * kCategoryValueCount),
                kCategoryValueCount, record.values.begin());
}

} // namespace

void addSet(WorkingTotals& totals, const records::CategoryTotalsSet& set) {
    addRecord(totals.priceB, 0, set.records[0]);
    addRecord(totals.priceB, 1, set.records[1]);
    addRecord(totals.priceA, 0, set.records[2]);
    addRecord(totals.priceA, 1, set.records[3]);
}

std::int64_t addCount(std::int64_t total, float count) {
    // Far beyond any real count; keeps garbage values of a damaged file in range.
    constexpr double kLimit = 4.0e18;
    // A total of 3 plus a count of 2.5 gives 5.5, which is stored as 6.
    const double sum = std::clamp(static_cast<double>(total) + count, -kLimit, kLimit);
    return static_cast<std::int64_t>(std::llround(sum));
}

CountTotals countTotals(const records::PriceGroupTotals& group) {
    std::int64_t rentals = 0;
    std::int64_t sales = 0;
    for (int c = 1; c <= kCategories; ++c) {
        rentals = addCount(rentals, group[rentalCountIndex(c)]);
        sales = addCount(sales, group[salesCountIndex(c)]);
    }
    // Each column is checked on its own, so a group with no sales still keeps its summed rentals.
    return {rentals == 0 ? 1 : rentals, sales == 0 ? 1 : sales};
}

float share(float count, std::int64_t total) {
    return count / static_cast<float>(total);
}

PeriodSets choosePeriodSets(const std::vector<std::int16_t>& setDates, int fromDay, int toDay) {
    PeriodSets chosen;
    std::size_t i = setDates.size();
    // Scanning from the end finds the last set, in saved order, dated on or before toDay. With
    // dates 10, 20 and 30, a fromDay of 15 and a toDay of 25, it picks index 1; the backward scan
    // below then picks index 0, because 10 < 15.
    while (i > 0 && !chosen.later)
        if (setDates[--i] <= toDay) chosen.later = i;
    if (!chosen.later) return chosen;
    // From the chosen set back: sets saved after it (say, in a new year) do not count.
    for (i = *chosen.later + 1; i > 0 && !chosen.earlier;)
        if (setDates[--i] < fromDay) chosen.earlier = i;
    return chosen;
}

records::CategoryTotalsSet setDifference(const records::CategoryTotalsSet& later,
                                         const records::CategoryTotalsSet& earlier) {
    records::CategoryTotalsSet difference;
    for (std::size_t r = 0; r < records::kRecordsPerSet; ++r)
        for (std::size_t i = 0; i < kCategoryValueCount; ++i)
            difference.records[r].values[i] =
                later.records[r].values[i] - earlier.records[r].values[i];
    return difference;
}

records::CategoryTotalsSet setFromTotals(const WorkingTotals& totals, std::int16_t date) {
    records::CategoryTotalsSet set;
    copyHalf(totals.priceB, 0, set.records[0]);
    copyHalf(totals.priceB, 1, set.records[1]);
    copyHalf(totals.priceA, 0, set.records[2]);
    copyHalf(totals.priceA, 1, set.records[3]);
    for (auto& record : set.records)
        record.dateWord = date;
    return set;
}

} // namespace vantro::end_of_day_reports
