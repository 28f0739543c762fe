#pragma once

#include "records/category_totals.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace vantro::end_of_day_reports {

inline constexpr int kCategories = 26;

// The category totals the run reports on, one table per price group: the values of
// the group's amount record (rental amounts A-Z, then sales amounts A-Z), then those
// of its count record (rentals A-Z, then sales A-Z). Index 1 to 104 in the record
// layout is index 0 to 103 here.
struct WorkingTotals {
    records::PriceGroupTotals priceB{};
    records::PriceGroupTotals priceA{};
};

using records::rentalAmountIndex;
using records::rentalCountIndex;
using records::salesAmountIndex;
using records::salesCountIndex;

// Adds a set onto the tables, value by value in single precision.
void addSet(WorkingTotals& totals, const records::CategoryTotalsSet& set);

// The sum of the rentals or the sales of one price group, each addition rounded to a
// whole number; a sum of 0 is taken as 1, so that shares can be divided by it. Held
// wide: counts of a busy year do not overflow.
struct CountTotals {
    std::int64_t rentals = 1;
    std::int64_t sales = 1;
};
CountTotals countTotals(const records::PriceGroupTotals& group);

// Adds a count to a wide column total, rounding the sum to a whole number (halves
// away from zero).
std::int64_t addCount(std::int64_t total, float count);

// A category's share of its column: count / total in single precision.
float share(float count, std::int64_t total);

// The archive holds one cumulative set per saved day, in the order saved. A period
// is reported as the last set dated on or before its last day less the last set, up
// to that one, dated before its first day (none: nothing to take off; the same set:
// nothing saved in the period). Nothing is reported when no set lies on or before
// the last day.
struct PeriodSets {
    std::optional<std::size_t> later;
    std::optional<std::size_t> earlier;
};
PeriodSets choosePeriodSets(const std::vector<std::int16_t>& setDates, int fromDay, int toDay);

// later - earlier, value by value; dates are not part of the result.
records::CategoryTotalsSet setDifference(const records::CategoryTotalsSet& later,
                                         const records::CategoryTotalsSet& earlier);

// The set the tables hold, stamped with a date (the layout of writeSet).
records::CategoryTotalsSet setFromTotals(const WorkingTotals& totals, std::int16_t date);

} // namespace vantro::end_of_day_reports
