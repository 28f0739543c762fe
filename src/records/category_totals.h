#pragma once

#include "records/record_io.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Sets of category totals: four 254-byte records of rentals and sales per category
// letter and price group. The day's set is records 79 to 82 of FILEKEYS.DAT; the
// year-to-date set is records 1 to 4 of SJYTDCAT.DAT, whose archive copy appends
// one set per saved day.
namespace vantro::records {

inline constexpr std::size_t kCategoryRecordLength = 254;
inline constexpr std::size_t kCategoryValueCount = 52;
inline constexpr std::size_t kCategoryFillerLength = 44;
inline constexpr std::size_t kRecordsPerSet = 4;

// Record k of a set holds, for categories A to Z in values 1 to 26 and 27 to 52:
// 1 price B rental and sales amounts, 2 price B rental and sales counts,
// 3 price A amounts, 4 price A counts.
struct CategoryRecord {
    std::array<float, kCategoryValueCount> values{};
    std::string filler;        // written blank-filled
    std::int16_t dateWord = 0; // day of the year of the set; 0 in a zero set
};

struct CategoryTotalsSet {
    std::array<CategoryRecord, kRecordsPerSet> records;
};

using SetRecordNumbers = std::array<std::int64_t, kRecordsPerSet>;
inline constexpr SetRecordNumbers dailySetRecords{79, 80, 81, 82};
inline constexpr SetRecordNumbers yearToDateSetRecords{1, 2, 3, 4};

// The working totals of one price group: the values of its amount record, then those
// of its count record.
using PriceGroupTotals = std::array<float, 2 * kCategoryValueCount>;

// Where a category's four figures sit in a price group's table (c from 1 to 26).
constexpr std::size_t rentalAmountIndex(int c) {
    return static_cast<std::size_t>(c - 1);
}
constexpr std::size_t salesAmountIndex(int c) {
    return static_cast<std::size_t>(25 + c);
}
constexpr std::size_t rentalCountIndex(int c) {
    return static_cast<std::size_t>(51 + c);
}
constexpr std::size_t salesCountIndex(int c) {
    return static_cast<std::size_t>(77 + c);
}

CategoryRecord decodeCategoryRecord(std::span<const std::uint8_t> bytes);
// A real that overflows is stored as the largest of its sign (records/mbf.h).
std::array<std::uint8_t, kCategoryRecordLength> encodeCategoryRecord(const CategoryRecord& record);

// Records beyond the end of the file read as zeros.
CategoryTotalsSet readCategoryTotalsSet(RecordIo& io, int slot, const SetRecordNumbers& numbers);
void writeCategoryTotalsSet(RecordIo& io, int slot, const SetRecordNumbers& numbers,
                            const CategoryTotalsSet& set);

// Zero values, blank filler and dateWord 0 at each of the four records.
void writeZeroSet(RecordIo& io, int slot, const SetRecordNumbers& numbers);

// priceBTotals 1-52 and 53-104 at the first and second record, priceATotals 1-52 and
// 53-104 at the third and fourth, each with blank filler and the date as dateWord.
void writeSet(RecordIo& io, int slot, const SetRecordNumbers& numbers,
              const PriceGroupTotals& priceBTotals, const PriceGroupTotals& priceATotals,
              std::int16_t date);

} // namespace vantro::records
