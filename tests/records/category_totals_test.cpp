/*
 * Tests category totals sets: four 254-byte records, each holding 52 four-byte reals in bytes
 * 0-207, a 44-byte filler in bytes 208-251 and a two-byte date word in bytes 252-253.
 * Record-number tables such as dailySetRecords and yearToDateSetRecords say which records form a
 * set. writeSet splits a price B and a price A group of 104 values over those four records, and
 * readCategoryTotalsSet rebuilds the set through a MemoryRecordIo. The tests pin the byte layout,
 * which bytes are preserved, what reading past the end returns, and how overflowing values are
 * stored.
 */
#include "records/category_totals.h"
#include "records/mbf.h"
#include "records/memory_record_io.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace vantro::records {
namespace {

// Any slot number works with MemoryRecordIo; the tests only need the same one for open, write and
// read.
constexpr int kSlot = 5;

TEST(CategoryTotals, ZeroSetInANewFileIsFourBlankFilledRecords) {
    MemoryRecordIo io;
    io.open(kSlot, kCategoryRecordLength);
    writeZeroSet(io, kSlot, yearToDateSetRecords);
    const std::vector<std::uint8_t>& bytes = io.bytes(kSlot);
    // 1016 is 4 x 254, so on a new file the year-to-date set fills records 1 to 4 and nothing
    // beyond them.
    ASSERT_EQ(bytes.size(), 1016u);
    for (std::size_t r = 0; r < 4; ++r) {
        for (std::size_t i = 0; i < kCategoryRecordLength; ++i) {
            // Only the filler is written as blanks; the 52 values and the date word are all zero
            // bytes.
            const bool filler = i >= 208 && i < 252;
            EXPECT_EQ(bytes[r * 254 + i], filler ? ' ' : 0) << "record " << r + 1 << " byte " << i;
        }
    }
}

TEST(CategoryTotals, SetRecordsHoldPriceBThenPriceAEachAmountsThenCounts) {
    PriceGroupTotals priceB{};
    PriceGroupTotals priceA{};
    for (std::size_t i = 0; i < priceB.size(); ++i) {
        priceB[i] = static_cast<float>(i + 1);
        priceA[i] = static_cast<float>(1001 + i);
    }
    MemoryRecordIo io;
    // The file starts as 82 records of 0x77 so that any byte writeSet does not touch stays visibly
    // 0x77.
    io.open(kSlot, kCategoryRecordLength, std::vector<std::uint8_t>(82 * 254, 0x77));
    writeSet(io, kSlot, dailySetRecords, priceB, priceA, 123);

    const CategoryTotalsSet set = readCategoryTotalsSet(io, kSlot, dailySetRecords);
    // Record 1 holds priceB[0..51], with values 1 to 52; record 2 holds priceB[52..103], starting
    // at 53; records 3 and 4 hold priceA the same way, starting at 1001 and 1053.
    const float firstValues[] = {1, 53, 1001, 1053};
    for (std::size_t r = 0; r < 4; ++r) {
        const CategoryRecord& record = set.records[r];
        EXPECT_EQ(record.values[0], firstValues[r]) << r;
        EXPECT_EQ(record.values[51], firstValues[r] + 51) << r;
        EXPECT_EQ(record.filler, std::string(44, ' '));
        EXPECT_EQ(record.dateWord, 123);
    }
    // Record 79 starts with 1.0 and ends with the date 123.
    const std::vector<std::uint8_t>& bytes = io.bytes(kSlot);
    // The set's first record is record 79, so its bytes start at offset 78 x 254; 1.0 is stored as
    // 00 00 00 81, and the date word 123 is stored low byte first.
    const std::size_t start = 78 * 254;
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + start, bytes.begin() + start + 4),
              (std::vector<std::uint8_t>{0, 0, 0, 0x81}));
    EXPECT_EQ(bytes[start + 252], 123);
    EXPECT_EQ(bytes[start + 253], 0);
    // The last byte of record 78 is still 0x77, which shows the write does not reach before the
    // set.
    EXPECT_EQ(bytes[start - 1], 0x77); // record 78 untouched
}

TEST(CategoryTotals, ReadingKeepsTheFillerAndBeyondTheEndGivesZeros) {
    MemoryRecordIo io;
    io.open(kSlot, kCategoryRecordLength);
    CategoryTotalsSet written;
    written.records[2].filler = "FROM THE DAY'S SALES";
    written.records[2].values[7] = 2.5f;
    written.records[3].dateWord = -1;
    writeCategoryTotalsSet(io, kSlot, yearToDateSetRecords, written);
    const CategoryTotalsSet read = readCategoryTotalsSet(io, kSlot, yearToDateSetRecords);
    // The filler is read back at its full 44 bytes: the 20-character text returns followed by 24
    // blanks, so writing blank-pads the filler.
    EXPECT_EQ(read.records[2].filler, "FROM THE DAY'S SALES" + std::string(24, ' '));
    EXPECT_EQ(read.records[2].values[7], 2.5f);
    EXPECT_EQ(read.records[3].dateWord, -1);

    // Records 5 to 8 lie past the 1016-byte end and read as all zero bytes, filler included,
    // unlike a written zero set, whose filler is blank.
    const CategoryTotalsSet beyond = readCategoryTotalsSet(io, kSlot, {5, 6, 7, 8});
    for (const CategoryRecord& record : beyond.records) {
        EXPECT_EQ(record.values, (std::array<float, kCategoryValueCount>{}));
        EXPECT_EQ(record.filler, std::string(44, '\0'));
        EXPECT_EQ(record.dateWord, 0);
    }
}

// As the PC's BASIC does: an overflow is told and stores the largest value.
TEST(CategoryTotals, AValueTooLargeIsStoredAsTheLargestValue) {
    MemoryRecordIo io;
    io.open(kSlot, kCategoryRecordLength);
    PriceGroupTotals priceB{};
    PriceGroupTotals priceA{};
    // 3e38 and minus infinity are both beyond what the four-byte format holds, so writing the set
    // reports two overflows through the counting lambda.
    priceA[103] = 3e38f;
    priceA[0] = -std::numeric_limits<float>::infinity();
    int overflows = 0;
    OverflowHandler notice([&] { ++overflows; });
    writeSet(io, kSlot, yearToDateSetRecords, priceB, priceA, 1);
    EXPECT_EQ(overflows, 2);
    const CategoryTotalsSet set = readCategoryTotalsSet(io, kSlot, yearToDateSetRecords);
    // The stored extreme reads back as the largest float below 2^127, with its sign kept:
    // priceA[0] lands in record 3 at value 0, and priceA[103] in record 4 at value 51.
    const float largest = std::nextafter(0x1p127f, 0.0f);
    EXPECT_EQ(set.records[2].values[0], -largest);
    EXPECT_EQ(set.records[3].values[51], largest);
}

} // namespace
} // namespace vantro::records
