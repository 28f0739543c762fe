/*
 * Tests the 106-byte inventory record: the byte layout through decode and encode, inventoryCount,
 * and the state predicates the index rebuild relies on. isDeleted, isEmpty and isNotIndexed each
 * look at different fields, and isFiledInIndex holds only when none of them does. category returns
 * the item number's first character exactly as stored.
 */
#include "records/inventory_record.h"
#include "support/bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantro::records {
namespace {

using testsupport::toBytes;

TEST(InventoryRecord, FieldsSitAtTheirOffsets) {
    std::vector<std::uint8_t> bytes;
    // The lambdas append fields in storage order, so the vector grows into the record image field
    // by field.
    auto text = [&](const std::string& s) { bytes.insert(bytes.end(), s.begin(), s.end()); };
    auto int16 = [&](int v) {
        // The masks store the value low byte first, so int16(-5) gives FB FF.
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    };
    auto real = [&](std::uint8_t third, std::uint8_t exponent) {
        // Each real is four bytes: two zero bytes, then a third byte and an exponent byte chosen
        // so that the value in each call's comment comes out.
        bytes.insert(bytes.end(), {0, 0, third, exponent});
    };
    // The texts are padded to their widths: 15 bytes of item number, 25 of description and, later,
    // 18 of serial remarks.
    text("B100           ");
    text("WIDGET                   ");
    int16(12); // quantityInStock
    text("SN 4711           ");
    int16(7);         // taxRate
    int16(3);         // quantityOnOrder
    int16(4);         // reorderPoint
    int16(-5);        // mtdUnitsSold
    int16(6);         // reorderQuantity
    int16(8);         // ytdUnitsSold
    real(0x20, 0x84); // unitCost 10
    int16(9);         // highQuantity
    real(0x48, 0x85); // priceA 25
    real(0x00, 0x81); // priceB 1
    real(0x00, 0x80); // priceC 0.5
    real(0x00, 0x82); // dollarUnit 2
    real(0x00, 0x83); // vendorNumber 4
    real(0x40, 0x83); // mtdSalesAmount 6
    real(0x00, 0x84); // ytdSalesAmount 8
    // 58 bytes of text, 8 two-byte integers and 8 four-byte reals add up to 106 bytes.
    ASSERT_EQ(bytes.size(), kInventoryRecordLength);

    const InventoryRecord r = decodeInventoryRecord(bytes);
    EXPECT_EQ(r.itemNumber, "B100           ");
    EXPECT_EQ(r.description, "WIDGET                   ");
    EXPECT_EQ(r.serialRemarks, "SN 4711           ");
    EXPECT_EQ((std::vector<int>{r.quantityInStock, r.taxRate, r.quantityOnOrder, r.reorderPoint,
                                r.mtdUnitsSold, r.reorderQuantity, r.ytdUnitsSold, r.highQuantity}),
              (std::vector<int>{12, 7, 3, 4, -5, 6, 8, 9}));
    EXPECT_EQ((std::vector<float>{r.unitCost, r.priceA, r.priceB, r.priceC, r.dollarUnit,
                                  r.vendorNumber, r.mtdSalesAmount, r.ytdSalesAmount}),
              (std::vector<float>{10, 25, 1, 0.5f, 2, 4, 6, 8}));
    // The category is the first character of the item number, 'B' here.
    EXPECT_EQ(category(r), 'B');
    const auto encoded = encodeInventoryRecord(r);
    EXPECT_EQ(toBytes(encoded), bytes);
}

TEST(InventoryRecord, CountIgnoresAnIncompleteLastRecord) {
    // With 106-byte records, 1060 bytes is exactly 10 records, 1100 leaves 40 bytes over, and 105
    // is short of one.
    EXPECT_EQ(inventoryCount(1060), 10);
    EXPECT_EQ(inventoryCount(1100), 10);
    EXPECT_EQ(inventoryCount(105), 0);
}

TEST(InventoryRecord, StatesSeenByTheIndexRebuild) {
    // Zero-filled fields of full width show that all-zero text counts as empty, just as blank text
    // does.
    const std::string zeros15(15, '\0');
    const std::string zeros25(25, '\0');
    const struct {
        const char* what;
        std::string itemNumber, description;
        std::int16_t reorderPoint, mtdUnitsSold, reorderQuantity, ytdUnitsSold;
        bool deleted, empty, notIndexed;
    } cases[] = {
        {"in use", "A100", "HAMMER", 0, 0, 0, 0, false, false, false},
        {"deleted", "DELETED A100", "HAMMER", 0, 0, 0, 0, true, false, false},
        {"lower-case marker", "deleted", "HAMMER", 0, 0, 0, 0, false, false, false},
        {"blank number", "", "HAMMER", 0, 0, 0, 0, false, true, false},
        {"zero number", zeros15, "HAMMER", 0, 0, 0, 0, false, true, false},
        {"blank description", "A100", "", 0, 0, 0, 0, false, true, false},
        {"zero description", "A100", zeros25, 0, 0, 0, 0, false, true, false},
        {"negative re-order point", "A100", "HAMMER", -1, 0, 0, 0, false, false, true},
        {"negative MTD units", "A100", "HAMMER", 0, -1, 0, 0, false, false, true},
        {"negative re-order qty", "A100", "HAMMER", 0, 0, -1, 0, false, false, true},
        {"negative YTD units", "A100", "HAMMER", 0, 0, 0, -1, false, false, true},
    };
    for (const auto& c : cases) {
        InventoryRecord written;
        written.itemNumber = c.itemNumber;
        written.description = c.description;
        written.reorderPoint = c.reorderPoint;
        written.mtdUnitsSold = c.mtdUnitsSold;
        written.reorderQuantity = c.reorderQuantity;
        written.ytdUnitsSold = c.ytdUnitsSold;
        // The round trip lets the predicates see the fields as stored, so an empty number becomes
        // 15 blanks.
        const InventoryRecord r = decodeInventoryRecord(encodeInventoryRecord(written));
        EXPECT_EQ(isDeleted(r), c.deleted) << c.what;
        EXPECT_EQ(isEmpty(r), c.empty) << c.what;
        EXPECT_EQ(isNotIndexed(r), c.notIndexed) << c.what;
        EXPECT_EQ(isFiledInIndex(r), !c.deleted && !c.empty && !c.notIndexed) << c.what;
    }
}

TEST(InventoryRecord, CategoryIsTheFirstCharacterAsStored) {
    InventoryRecord record;
    record.itemNumber = "a100";
    EXPECT_EQ(category(record), 'a');
    record.itemNumber = "";
    // An empty item number is stored as blanks, so its category is ' '.
    EXPECT_EQ(category(decodeInventoryRecord(encodeInventoryRecord(record))), ' ');
}

} // namespace
} // namespace vantro::records
