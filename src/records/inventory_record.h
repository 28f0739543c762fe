#pragma once

#include "records/record_io.h"
#include "records/record_layout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// INVENTRY.DAT: one 106-byte record per stock item, identified by its record number.
namespace vantro::records {

inline constexpr std::size_t kInventoryRecordLength = 106;

struct InventoryRecord {
    std::string itemNumber; // its first character is the item's category
    std::string description;
    std::int16_t quantityInStock = 0;
    std::string serialRemarks;
    std::int16_t taxRate = 0;
    std::int16_t quantityOnOrder = 0;
    std::int16_t reorderPoint = 0;
    std::int16_t mtdUnitsSold = 0;
    std::int16_t reorderQuantity = 0;
    std::int16_t ytdUnitsSold = 0;
    float unitCost = 0;
    std::int16_t highQuantity = 0;
    float priceA = 0;
    float priceB = 0;
    float priceC = 0;
    float dollarUnit = 0;
    float vendorNumber = 0;
    float mtdSalesAmount = 0;
    float ytdSalesAmount = 0;
};

inline constexpr std::array<FieldSpec<InventoryRecord>, 19> inventoryRecordFields{{
    {"itemNumber", 0, 15, &InventoryRecord::itemNumber},
    {"description", 15, 25, &InventoryRecord::description},
    {"quantityInStock", 40, 2, &InventoryRecord::quantityInStock},
    {"serialRemarks", 42, 18, &InventoryRecord::serialRemarks},
    {"taxRate", 60, 2, &InventoryRecord::taxRate},
    {"quantityOnOrder", 62, 2, &InventoryRecord::quantityOnOrder},
    {"reorderPoint", 64, 2, &InventoryRecord::reorderPoint},
    {"mtdUnitsSold", 66, 2, &InventoryRecord::mtdUnitsSold},
    {"reorderQuantity", 68, 2, &InventoryRecord::reorderQuantity},
    {"ytdUnitsSold", 70, 2, &InventoryRecord::ytdUnitsSold},
    {"unitCost", 72, 4, &InventoryRecord::unitCost},
    {"highQuantity", 76, 2, &InventoryRecord::highQuantity},
    {"priceA", 78, 4, &InventoryRecord::priceA},
    {"priceB", 82, 4, &InventoryRecord::priceB},
    {"priceC", 86, 4, &InventoryRecord::priceC},
    {"dollarUnit", 90, 4, &InventoryRecord::dollarUnit},
    {"vendorNumber", 94, 4, &InventoryRecord::vendorNumber},
    {"mtdSalesAmount", 98, 4, &InventoryRecord::mtdSalesAmount},
    {"ytdSalesAmount", 102, 4, &InventoryRecord::ytdSalesAmount},
}};
static_assert(coversRecord(inventoryRecordFields, kInventoryRecordLength));

InventoryRecord decodeInventoryRecord(std::span<const std::uint8_t> bytes);
// A real that overflows is stored as the largest of its sign (records/mbf.h).
std::array<std::uint8_t, kInventoryRecordLength>
encodeInventoryRecord(const InventoryRecord& record);

InventoryRecord readInventoryRecord(RecordIo& io, int slot, std::int64_t n);
void writeInventoryRecord(RecordIo& io, int slot, std::int64_t n, const InventoryRecord& record);

// The items of a file of this length: its numbered records.
constexpr std::int64_t inventoryCount(std::int64_t fileLength) {
    return numberedRecords(fileLength, kInventoryRecordLength);
}

// The item's category: the first character of its item number (letters "A" to "Z"
// name the categories; anything else belongs to none).
char category(const InventoryRecord& record);

// The item number starts with "DELETED".
bool isDeleted(const InventoryRecord& record);

// The item number or the description was never filled in (all blanks or zero bytes).
bool isEmpty(const InventoryRecord& record);

// A negative re-order point, re-order quantity or month- or year-to-date unit count
// keeps an item out of the index.
bool isNotIndexed(const InventoryRecord& record);

// What the index rebuild files under the item number and the description.
bool isFiledInIndex(const InventoryRecord& record);

} // namespace vantro::records
