/*
 * Tests the 154-byte customer record. decodeCustomerRecord and encodeCustomerRecord map bytes to
 * fields at fixed offsets and back, customerCount turns a file length into a count of whole
 * records, and isInUse and isFiledInIndex judge a record against the record number it was read
 * from. findCustomerByNumber checks a number's range against the file before reading one record.
 */
#include "records/customer_record.h"
#include "records/memory_record_io.h"
#include "support/bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantro::records {
namespace {

using testsupport::toBytes;

// Copies the text's bytes into the record image at offset; the caller must keep offset plus length
// within the vector.
void putBytes(std::vector<std::uint8_t>& bytes, std::size_t offset, const std::string& text) {
    std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

TEST(CustomerRecord, FieldsSitAtTheirOffsets) {
    // The image starts all blanks, so every text field that is not set reads back as padding
    // blanks.
    std::vector<std::uint8_t> bytes(kCustomerRecordLength, ' ');
    // Bytes 0-1 hold taxNumberPart2 (5) and bytes 2-3 hold customerNumber (0x25, which is 37),
    // each low byte first.
    putBytes(bytes, 0, std::string("\x05\x00\x25\x00", 4));
    putBytes(bytes, 4, "SMITH, JOHN");
    putBytes(bytes, 44, "BOX 12");
    putBytes(bytes, 69, "TORONTO ONT");
    putBytes(bytes, 88, "M5V2T6");
    putBytes(bytes, 94, "5551234");
    // The two-byte tax number sits at 102-103, and the four-byte real balance at 104-107.
    putBytes(bytes, 102, std::string("\x0C\x00\x00\x00\x20\x84", 6)); // tax 12, balance 10
    putBytes(bytes, 108, "NET 30");
    putBytes(bytes, 116, "PREFERS CHEQUES");
    putBytes(bytes, 146, "VIP");

    const CustomerRecord record = decodeCustomerRecord(bytes);
    EXPECT_EQ(record.taxNumberPart2, 5);
    EXPECT_EQ(record.customerNumber, 37);
    EXPECT_EQ(record.name, "SMITH, JOHN" + std::string(29, ' '));
    EXPECT_EQ(record.boxOrStreet, "BOX 12" + std::string(19, ' '));
    EXPECT_EQ(record.cityProv, "TORONTO ONT" + std::string(8, ' '));
    EXPECT_EQ(record.postalCode, "M5V2T6");
    EXPECT_EQ(record.telephone, "5551234 ");
    EXPECT_EQ(record.taxNumber, 12);
    // A nonzero tax number alone, 12 here, is not enough for isTaxable.
    EXPECT_FALSE(isTaxable(record));
    EXPECT_EQ(record.balance, 10.0f);
    EXPECT_EQ(record.remarks1, "NET 30  ");
    EXPECT_EQ(record.remarks2, "PREFERS CHEQUES" + std::string(15, ' '));
    EXPECT_EQ(record.remarks3, "VIP     ");

    const auto encoded = encodeCustomerRecord(record);
    // Encoding the decoded record gives back every original byte, padding included.
    EXPECT_EQ(toBytes(encoded), bytes);
}

TEST(CustomerRecord, CountIgnoresAnIncompleteLastRecord) {
    // With 154-byte records, 1540 bytes is exactly 10 records, 1600 leaves 60 bytes over, and 153
    // is short of one record.
    EXPECT_EQ(customerCount(1540), 10);
    EXPECT_EQ(customerCount(1600), 10);
    EXPECT_EQ(customerCount(153), 0);
}

TEST(CustomerRecord, InUseMeansCarryingItsOwnRecordNumber) {
    CustomerRecord record;
    record.name = "ADAMS";
    record.customerNumber = 12;
    // A record is in use only when its stored customerNumber equals the record number being
    // checked; isFiledInIndex also needs a name that is not all zeros, and number 0 never counts.
    EXPECT_TRUE(isInUse(record, 12));
    EXPECT_FALSE(isInUse(record, 15));
    EXPECT_TRUE(isFiledInIndex(record, 12));
    record.name = std::string(40, '\0');
    EXPECT_FALSE(isFiledInIndex(record, 12));
    record.customerNumber = 0;
    record.name = "ADAMS";
    EXPECT_FALSE(isInUse(record, 0));
    EXPECT_FALSE(isFiledInIndex(record, 0));
}

TEST(CustomerRecord, LookupByNumberChecksRangeThenNumber) {
    // 20 whole records and part of a 21st; record 10 deleted, record 12's customer
    // misplaced at record 15.
    MemoryRecordIo io;
    io.open(1, kCustomerRecordLength);
    for (std::int16_t n = 1; n <= 20; ++n) {
        CustomerRecord record;
        // Records 10 and 12 store number 0, and record 15 stores number 12, so neither record 12
        // nor record 15 carries its own number.
        record.customerNumber = n == 10 || n == 12 ? 0 : (n == 15 ? 12 : n);
        record.name = "CUSTOMER " + std::to_string(n);
        writeCustomerRecord(io, 1, n, record);
    }
    // The 60 extra 'X' bytes form a partial 21st record, which the count must leave out.
    io.bytes(1).resize(20 * kCustomerRecordLength + 60, 'X');

    // Numbers outside 1 to 20, including 21 for the partial record, are rejected without a read;
    // numbers in range cost exactly one read and are found only when the stored number matches.
    const struct {
        std::int64_t number;
        bool found;
        int reads;
    } cases[] = {
        {0, false, 0},  {-3, false, 0}, {21, false, 0}, {32767, false, 0}, {10, false, 1},
        {12, false, 1}, {15, false, 1}, {3, true, 1},   {20, true, 1},
    };
    for (const auto& c : cases) {
        io.file(1).reads = 0;
        const auto found = findCustomerByNumber(io, 1, c.number);
        EXPECT_EQ(found.has_value(), c.found) << c.number;
        EXPECT_EQ(io.file(1).reads, c.reads) << c.number;
        if (found) {
            // The trailing blank makes sure the exact record came back, so "CUSTOMER 2" cannot
            // pass as a prefix of "CUSTOMER 20".
            EXPECT_TRUE(found->name.starts_with("CUSTOMER " + std::to_string(c.number) + " "));
        }
    }
}

} // namespace
} // namespace vantro::records
