/*
 * Tests the settings record. decodeControlRecord splits raw bytes into named fields at fixed
 * offsets, including reserved ones, and encodeControlRecord writes them back at the same offsets,
 * so a round trip keeps every byte. The store name is kept shifted by nameShift, and
 * encodeStoreName and decodeStoreName convert it to and from plain text. Further helpers decide
 * from the drive letters whether the installation uses a hard disk, and whether a byte length
 * holds a whole record.
 */
#include "records/control_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace vantro::records {
namespace {

// A record as the installation writes it, with marks in the bytes no program names.
std::array<std::uint8_t, kControlRecordLength> installedRecord() {
    // The four text fields take bytes 0-83: a 25-byte coded store name, then address lines of 25,
    // 14 and 20 bytes, with each literal already padded to its width.
    std::array<std::uint8_t, kControlRecordLength> bytes{};
    const std::string texts = encodeStoreName("ACME RENTALS") + "12 MAIN STREET           " +
                              "SPRINGFIELD   " + "(555) 123-4567      ";
    std::copy(texts.begin(), texts.end(), bytes.begin());
    // These 44 bytes fill offsets 84-127: six two-byte printer codes, four drive and display bytes
    // at 96-99, five two-byte numbers at 100-109, then bytes 110-112 and 15 reserved bytes at
    // 113-127.
    const std::uint8_t tail[] = {
        27,   0,    14,  0,   20, 0, 15,   0,    18, 0,  64, 0, // printer codes 84-95
        'B',  'C',  'C', 'C',                                   // drives and display type
        1,    0,    2,   0,   3,  1, 0xFE, 0xFF, 4,  0,         // 100-109: 259 sales, -2 journal
        0xDE, 0xAD, 'A',                                        // reserved110, bellFlag
        1,    2,    3,   4,   5,  6, 7,    8,    9,  10, 11, 12, 13, 14, 15};
    std::copy(std::begin(tail), std::end(tail), bytes.begin() + 84);
    return bytes;
}

TEST(ControlRecord, DecodesEveryFieldAtItsOffset) {
    const ControlRecord record = decodeControlRecord(installedRecord());
    // The coded blanks behind "ACME RENTALS" decode back to blanks, so the name comes back at its
    // full 25 characters.
    EXPECT_EQ(decodeStoreName(record), "ACME RENTALS             ");
    EXPECT_EQ(record.addressLine1, "12 MAIN STREET           ");
    EXPECT_EQ(record.addressLine2, "SPRINGFIELD   ");
    EXPECT_EQ(record.addressLine3, "(555) 123-4567      ");
    EXPECT_EQ(record.printerLeadIn, 27);
    EXPECT_EQ(record.enlargedOn, 14);
    EXPECT_EQ(record.enlargedOff, 20);
    EXPECT_EQ(record.condensedOn, 15);
    EXPECT_EQ(record.condensedOff, 18);
    EXPECT_EQ(record.printerSetup, 64);
    EXPECT_EQ(record.salesItemDrive, 'B');
    EXPECT_EQ(record.customerDrive, 'C');
    EXPECT_EQ(record.inventoryDrive, 'C');
    EXPECT_EQ(record.displayType, 'C');
    EXPECT_EQ(record.reserved100, 1);
    EXPECT_EQ(record.reserved102, 2);
    EXPECT_EQ(record.salesRecordCount, 259);
    EXPECT_EQ(record.journalCount, -2);
    EXPECT_EQ(record.reserved108, 4);
    // Reserved bytes are kept as raw strings: reserved110 holds bytes 110-111 exactly, and
    // reserved113 holds the last 15 bytes.
    EXPECT_EQ(record.reserved110, "\xDE\xAD");
    EXPECT_EQ(record.bellFlag, 'A');
    EXPECT_EQ(record.reserved113.size(), 15u);
}

TEST(ControlRecord, WritingBackKeepsEveryByteItDoesNotChange) {
    // A fixed seed keeps the 50 random records the same on every run; any byte pattern, even ones
    // no installation writes, must survive decode then encode.
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        std::array<std::uint8_t, kControlRecordLength> bytes{};
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(random());
        EXPECT_EQ(encodeControlRecord(decodeControlRecord(bytes)), bytes);
    }

    const auto original = installedRecord();
    ControlRecord record = decodeControlRecord(original);
    record.customerDrive = 'A';
    const auto changed = encodeControlRecord(record);
    for (std::size_t i = 0; i < kControlRecordLength; ++i) {
        // customerDrive sits at byte 97, after salesItemDrive at 96, so changing it may alter only
        // that byte.
        if (i != 97) {
            EXPECT_EQ(changed[i], original[i]) << "byte " << i;
        }
    }
    EXPECT_EQ(changed[97], 'A');
}

TEST(ControlRecord, StoreNameIsStoredShiftedWithCodedBlanksBehindIt) {
    const std::string coded = encodeStoreName("AB");
    ASSERT_EQ(coded.size(), kStoreNameLength);
    // Each character is stored as its code minus nameShift, and the name is padded to
    // kStoreNameLength with shifted blanks rather than plain ones.
    EXPECT_EQ(static_cast<unsigned char>(coded[0]), 'A' - nameShift);
    EXPECT_EQ(static_cast<unsigned char>(coded[1]), 'B' - nameShift);
    for (std::size_t i = 2; i < kStoreNameLength; ++i) {
        EXPECT_EQ(static_cast<unsigned char>(coded[i]), ' ' - nameShift);
    }

    ControlRecord record;
    record.storeNameCoded = encodeStoreName("A NAME LONGER THAN TWENTY-FIVE");
    // A longer name is cut to kStoreNameLength characters, 25 here, before it is shifted.
    EXPECT_EQ(decodeStoreName(record), "A NAME LONGER THAN TWENTY");
    // Every byte decodes, also those no installation writes.
    record.storeNameCoded = std::string(kStoreNameLength, '\0');
    // Zero bytes, which encodeStoreName never produces, still decode, and the result keeps the
    // full width.
    EXPECT_EQ(decodeStoreName(record).size(), kStoreNameLength);
}

TEST(ControlRecord, HardDiskInstallationIsAnyDriveAfterB) {
    // The installation counts as hard disk when any of the sales, customer or inventory drive
    // bytes is above 'B'; lower-case 'a' and the byte 0xC3 both count, zero does not, and
    // displayType plays no part.
    const struct {
        char sales, customer, inventory;
        bool hardDisk;
    } cases[] = {
        {'A', 'B', 'C', true},
        {'A', 'B', 'B', false},
        {'B', 'B', 'B', false},
        {'C', 'A', 'A', true},
        {'a', 'B', 'B', true},
        {0, 0, 0, false},
        {'B', static_cast<char>(0xC3), 'B', true},
    };
    for (const auto& c : cases) {
        ControlRecord record;
        record.salesItemDrive = c.sales;
        record.customerDrive = c.customer;
        record.inventoryDrive = c.inventory;
        EXPECT_EQ(isHardDiskInstallation(record), c.hardDisk)
            << int(c.sales) << " " << int(c.customer) << " " << int(c.inventory);
    }
}

TEST(ControlRecord, OnlyAWholeRecordHoldsSettings) {
    // 127 bytes falls short of a whole settings record, while 128 holds one.
    EXPECT_FALSE(holdsControlRecord(0));
    EXPECT_FALSE(holdsControlRecord(127));
    EXPECT_TRUE(holdsControlRecord(128));
}

} // namespace
} // namespace vantro::records
