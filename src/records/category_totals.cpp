/*
 * Converts category totals records between bytes and fields, and reads or writes the four records
 * of a set together. Each record holds 52 MBF reals at offsets 0 to 207, a 44-byte filler at 208
 * and the date word at 252, which brings it to 254 bytes. writeSet splits each price group's
 * 104-value table into its amount half and its count half. It builds the four records in price B,
 * price A order and hands them to writeCategoryTotalsSet, which encodes all four before it writes
 * any.
 */
#include "records/category_totals.h"

#include "records/byte_fields.h"

#include <algorithm>

namespace vantro::records {
namespace {

constexpr std::size_t kFillerOffset = 4 * kCategoryValueCount;
constexpr std::size_t kDateWordOffset = kFillerOffset + kCategoryFillerLength;
// Fails the build if the value, filler and date widths stop adding up to the record length.
static_assert(kDateWordOffset + 2 == kCategoryRecordLength);

// The record holding one half of a price group's totals.
CategoryRecord totalsRecord(const PriceGroupTotals& totals, std::size_t half, std::int16_t date) {
    CategoryRecord record;
    // Half 0 takes values 0 to 51 (the amounts), and half 1 takes values 52 to 103 (the counts).
    const auto first = totals.begin() + static_cast<std::ptrdiff_t>(half * kCategoryValueCount);
    std::copy_n(first, kCategoryValueCount, record.values.begin());
    record.dateWord = date;
    return record;
}

} // namespace

CategoryRecord decodeCategoryRecord(std::span<const std::uint8_t> bytes) {
    // A short read is padded with zeros here, so a record past the end of the file decodes as zero
    // values and a zero date.
    const auto bytesRead = fixedRecord<kCategoryRecordLength>(bytes);
    CategoryRecord record;
    for (std::size_t i = 0; i < kCategoryValueCount; ++i) {
        record.values[i] = getReal4(bytesRead, 4 * i);
    }
    record.filler = getText(bytesRead, kFillerOffset, kCategoryFillerLength);
    record.dateWord = getInt16(bytesRead, kDateWordOffset);
    return record;
}

std::array<std::uint8_t, kCategoryRecordLength> encodeCategoryRecord(const CategoryRecord& record) {
    std::array<std::uint8_t, kCategoryRecordLength> bytes{};
    for (std::size_t i = 0; i < kCategoryValueCount; ++i) {
        putReal4(bytes, 4 * i, record.values[i]);
    }
    // An empty filler, as in a default record, is written as 44 blanks.
    putText(bytes, kFillerOffset, kCategoryFillerLength, record.filler);
    putInt16(bytes, kDateWordOffset, record.dateWord);
    return bytes;
}

CategoryTotalsSet readCategoryTotalsSet(RecordIo& io, int slot, const SetRecordNumbers& numbers) {
    CategoryTotalsSet set;
    for (std::size_t i = 0; i < kRecordsPerSet; ++i) {
        set.records[i] = decodeCategoryRecord(io.readRecord(slot, numbers[i]));
    }
    return set;
}

void writeCategoryTotalsSet(RecordIo& io, int slot, const SetRecordNumbers& numbers,
                            const CategoryTotalsSet& set) {
    // Encoded first, so an overflow is told before any of the four records is written.
    std::array<std::array<std::uint8_t, kCategoryRecordLength>, kRecordsPerSet> encoded;
    for (std::size_t i = 0; i < kRecordsPerSet; ++i) {
        encoded[i] = encodeCategoryRecord(set.records[i]);
    }
    for (std::size_t i = 0; i < kRecordsPerSet; ++i) {
        io.writeRecord(slot, numbers[i], encoded[i]);
    }
}

void writeZeroSet(RecordIo& io, int slot, const SetRecordNumbers& numbers) {
    writeCategoryTotalsSet(io, slot, numbers, CategoryTotalsSet{});
}

void writeSet(RecordIo& io, int slot, const SetRecordNumbers& numbers,
              const PriceGroupTotals& priceBTotals, const PriceGroupTotals& priceATotals,
              std::int16_t date) {
    const CategoryTotalsSet set{{
        totalsRecord(priceBTotals, 0, date),
        totalsRecord(priceBTotals, 1, date),
        totalsRecord(priceATotals, 0, date),
        totalsRecord(priceATotals, 1, date),
    }};
    writeCategoryTotalsSet(io, slot, numbers, set);
}

} // namespace vantro::records
