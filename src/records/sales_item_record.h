#pragma once

#include "records/record_io.h"
#include "records/record_layout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// SUBINV.DAT: one 25-byte record per sale of an item. Records 1 to salesRecordCount
// (kept in the control record) are the sales file; anything after them is ignored.
namespace vantro::records {

inline constexpr std::size_t kSalesItemRecordLength = 25;

struct SalesItemRecord {
    char status = 0; // "S" sold, "T" returned, "C" cancelled; "B" until entered
    std::int16_t itemRecordNumber = 0;
    std::int16_t reserved = 0;
    std::int16_t customerNumber = 0;
    std::int16_t soldMonth = 0; // 0 marks a purged record
    std::int16_t soldDay = 0;
    std::int16_t soldYear = 0;
    std::int16_t expiryMonth = 0;
    std::int16_t expiryDay = 0;
    std::int16_t expiryYear = 0;
    float price = 0;
    std::int16_t itemCount = 0;
};

inline constexpr std::array<FieldSpec<SalesItemRecord>, 12> salesItemRecordFields{{
    {"status", 0, 1, &SalesItemRecord::status},
    {"itemRecordNumber", 1, 2, &SalesItemRecord::itemRecordNumber},
    {"reserved", 3, 2, &SalesItemRecord::reserved},
    {"customerNumber", 5, 2, &SalesItemRecord::customerNumber},
    {"soldMonth", 7, 2, &SalesItemRecord::soldMonth},
    {"soldDay", 9, 2, &SalesItemRecord::soldDay},
    {"soldYear", 11, 2, &SalesItemRecord::soldYear},
    {"expiryMonth", 13, 2, &SalesItemRecord::expiryMonth},
    {"expiryDay", 15, 2, &SalesItemRecord::expiryDay},
    {"expiryYear", 17, 2, &SalesItemRecord::expiryYear},
    {"price", 19, 4, &SalesItemRecord::price},
    {"itemCount", 23, 2, &SalesItemRecord::itemCount},
}};
static_assert(coversRecord(salesItemRecordFields, kSalesItemRecordLength));

SalesItemRecord decodeSalesItemRecord(std::span<const std::uint8_t> bytes);
// A real that overflows is stored as the largest of its sign (records/mbf.h).
std::array<std::uint8_t, kSalesItemRecordLength>
encodeSalesItemRecord(const SalesItemRecord& record);

SalesItemRecord readSalesItemRecord(RecordIo& io, int slot, std::int64_t n);
void writeSalesItemRecord(RecordIo& io, int slot, std::int64_t n, const SalesItemRecord& record);

// The nine-character status text: "Sold     ", "Returned ", "Cancelled"; any other
// status is shown as its own character followed by blanks.
std::string statusText(char status);

// Readers skip a record whose soldMonth is 0: a purged record, or one read beyond the
// end of the file.
constexpr bool isPurged(const SalesItemRecord& record) {
    return record.soldMonth == 0;
}

// An item out on rent: a sale not yet entered or returned (status "B") that has a
// due date (a sale without one is dated 0/0/0).
constexpr bool isOpenRental(const SalesItemRecord& record) {
    return record.status == 'B' && !isPurged(record) &&
           (record.expiryMonth != 0 || record.expiryDay != 0 || record.expiryYear != 0);
}

// Clears dates, item, reserved and price and sets status "C"; the customer number and
// the item count keep their values.
void purgeSalesItem(SalesItemRecord& record);

// Reads salesRecordCount from the control record, writes the record as record
// N = salesRecordCount + 1, then stores N as the new count; the record goes first, so
// a stop between the writes leaves an ignored record behind the count. Returns N, or
// 0 without writing when the count cannot grow (at 32767, or damaged below 0).
std::int64_t appendSalesItemRecord(RecordIo& io, int salesSlot, int controlSlot,
                                   const SalesItemRecord& record);

} // namespace vantro::records
