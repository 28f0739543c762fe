/*
 * Checks the 25-byte sales item record: decoding and encoding, nine-character status texts,
 * purging, appending by the control record's count and the open-rental test. MemoryRecordIo keeps
 * the files in memory, and its writeLog lists each (file, record number) written, so the order of
 * writes can be checked.
 */
#include "records/control_record.h"
#include "records/memory_record_io.h"
#include "records/sales_item_record.h"
#include "support/bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace vantro::records {
namespace {

using testsupport::toBytes;

TEST(SalesItemRecord, FieldsSitAtTheirOffsets) {
    // One status byte, then two-byte little-endian fields (item 42 is 0x2A, 0x00), with a
    // four-byte price and a two-byte item count at the end.
    const std::vector<std::uint8_t> bytes{
        'S',  0x2A, 0x00, 0x00, 0x00, 0x07, 0x00, // status, item 42, reserved, customer 7
        0x03, 0x00, 0x1F, 0x00, 0x55, 0x00,       // sold 3/31/85
        0x03, 0x00, 0x20, 0x00, 0x55, 0x00,       // expiry 3/32/85
        0x00, 0x00, 0x20, 0x84, 0x02, 0x00,       // price 10, 2 items
    };
    const SalesItemRecord record = decodeSalesItemRecord(bytes);
    EXPECT_EQ(record.status, 'S');
    EXPECT_EQ(record.itemRecordNumber, 42);
    EXPECT_EQ(record.reserved, 0);
    EXPECT_EQ(record.customerNumber, 7);
    EXPECT_EQ(record.soldMonth, 3);
    EXPECT_EQ(record.soldDay, 31);
    EXPECT_EQ(record.soldYear, 85);
    EXPECT_EQ(record.expiryMonth, 3);
    // Day 32 comes back as 32, so decoding keeps the date parts as stored without checking them.
    EXPECT_EQ(record.expiryDay, 32);
    EXPECT_EQ(record.expiryYear, 85);
    EXPECT_EQ(record.price, 10.0f);
    EXPECT_EQ(record.itemCount, 2);
    const auto encoded = encodeSalesItemRecord(record);
    // Encoding the decoded record must give back every byte, so no field is lost or moved in the
    // round trip.
    EXPECT_EQ(toBytes(encoded), bytes);
}

TEST(SalesItemRecord, StatusTextsAreNineCharacters) {
    // Letters with no text of their own, lowercase s included, come back as the letter padded with
    // blanks to nine characters.
    const std::pair<char, const char*> cases[] = {
        {'S', "Sold     "}, {'T', "Returned "}, {'C', "Cancelled"},
        {'B', "B        "}, {'X', "X        "}, {'s', "s        "},
    };
    for (const auto& [status, text] : cases)
        EXPECT_EQ(statusText(status), text) << status;
}

TEST(SalesItemRecord, PurgeKeepsCustomerAndItemCount) {
    SalesItemRecord record{'S', 42, 9, 7, 3, 31, 85, 4, 1, 85, 19.95f, 2};
    purgeSalesItem(record);
    EXPECT_TRUE(isPurged(record));
    const auto encoded = encodeSalesItemRecord(record);
    // Purging leaves status C, customer 7 at bytes 5 and 6 and count 2 at bytes 23 and 24; every
    // other byte, the price included, becomes zero.
    const std::vector<std::uint8_t> expected{'C', 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0,
                                             0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0};
    EXPECT_EQ(toBytes(encoded), expected);
    // A record read beyond the end of the file is skipped like a purged one.
    EXPECT_TRUE(isPurged(decodeSalesItemRecord({})));
}

TEST(SalesItemRecord, AppendFollowsTheCountNotTheFileLength) {
    MemoryRecordIo io;
    const int sales = 3;
    const int control = 1;
    // The count says 0 although old records are still in the file.
    io.open(sales, kSalesItemRecordLength, std::vector<std::uint8_t>(25 * 4, 0x11));
    const auto settings = encodeControlRecord(ControlRecord{});
    io.open(control, kControlRecordLength, toBytes(settings));

    SalesItemRecord record;
    record.status = 'B';
    record.soldMonth = 5;
    EXPECT_EQ(appendSalesItemRecord(io, sales, control, record), 1);
    EXPECT_EQ(appendSalesItemRecord(io, sales, control, record), 2);
    const std::vector<std::pair<int, std::int64_t>> order{
        {sales, 1}, {control, 1}, {sales, 2}, {control, 1}};
    EXPECT_EQ(io.writeLog, order);
    EXPECT_EQ(readControlRecord(io, control).salesRecordCount, 2);
    EXPECT_EQ(readSalesItemRecord(io, sales, 2).soldMonth, 5);
    // Record 3 is untouched, so its sold month still reads the old bytes 0x11, 0x11.
    EXPECT_EQ(readSalesItemRecord(io, sales, 3).soldMonth, 0x1111);

    // 32767 is the most an int16_t holds and -1 is negative; with either count the append returns
    // 0 and writes nothing.
    for (std::int16_t full : {std::int16_t{32767}, std::int16_t{-1}}) {
        ControlRecord limit;
        limit.salesRecordCount = full;
        writeControlRecord(io, control, limit);
        io.writeLog.clear();
        EXPECT_EQ(appendSalesItemRecord(io, sales, control, record), 0);
        EXPECT_TRUE(io.writeLog.empty());
    }
}

TEST(SalesItemRecord, AnOpenRentalIsStatusBWithADueDate) {
    // A record is an open rental only when its status is B, its sold month is nonzero and any of
    // the three due-date parts, kept in the expiry fields, is nonzero.
    const struct {
        char status;
        std::int16_t soldMonth, dueMonth, dueDay, dueYear;
        bool open;
    } cases[] = {
        {'B', 11, 12, 1, 26, true},  {'B', 11, 0, 0, 26, true}, // any part of a due date
        {'B', 11, 0, 0, 0, false},                               // a sale
        {'T', 11, 12, 1, 26, false}, {'S', 11, 12, 1, 26, false}, {'C', 11, 12, 1, 26, false},
        {'B', 0, 12, 1, 26, false}, // purged
    };
    for (const auto& c : cases) {
        SalesItemRecord record;
        record.status = c.status;
        record.soldMonth = c.soldMonth;
        record.expiryMonth = c.dueMonth;
        record.expiryDay = c.dueDay;
        record.expiryYear = c.dueYear;
        EXPECT_EQ(isOpenRental(record), c.open) << c.status << c.soldMonth << c.dueMonth;
    }
}

} // namespace
} // namespace vantro::records
