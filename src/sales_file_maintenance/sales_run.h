#pragma once

#include "common/calendar.h"
#include "common/field_entry.h"
#include "common/frame.h"
#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/sales_item_record.h"

#include <array>
#include <cstdint>
#include <string>

namespace vantro::sales_file_maintenance {

// File slots of the program (the control record has the frame's own slot).
inline constexpr int kSalesSlot = 1;
inline constexpr int kCustomerSlot = 2;
inline constexpr int kInventorySlot = 3;
inline constexpr int kKeyIndexSlot = 4;

// Screen codes of the eleven fields of the sales line, all on row 4: sold month, day
// and year, item, status, price, customer, number of items, expiry month, day, year.
// The first is also where the line itself is written.
using SalesFieldCodes = std::array<int, 11>;
inline constexpr SalesFieldCodes kSalesFieldCodes{192, 195, 198, 203, 212, 226,
                                                  237, 244, 248, 251, 254};
inline constexpr int kOneRowDown = 64;

inline constexpr const char* kSalesLineMask =
    "##/##/##   ####     \\           \\ ####.##   ####    ### ##/##/##";

// What the menu started.
enum SalesMode { kAdd = 1, kPurgeDisplay = 2, kCorrect = 3, kPrint = 4 };

// The values of one run of the program. Every function starts from a fresh run (the
// program starts itself again after each one), so nothing here outlives a function.
struct SalesRun {
    explicit SalesRun(platform::Machine& machine);

    common::Frame frame;
    common::FieldEntry entry;
    common::DateParts today;
    SalesFieldCodes salesFieldCodes = kSalesFieldCodes;

    int salesMode = 0;
    int salesRecordCount = 0;
    std::int64_t customerCount = 0;
    std::int64_t inventoryCount = 0;
    int linesAdded = 0;

    // The record buffers: the sale being edited or shown, and the item and customer
    // last looked up.
    records::SalesItemRecord sale;
    std::string statusText;
    records::InventoryRecord item;
    records::CustomerRecord customer;
};

// Ends the function: back to a freshly started menu.
[[noreturn]] void backToMenu(SalesRun& run);
// "NO SALES DATA IN SYSTEM !!!", then back to the menu.
[[noreturn]] void noSalesData(SalesRun& run);

// Reads the control record again, opens the sales file and takes its count.
void openSalesFile(SalesRun& run);
// Opens the customer and inventory files, read only to check the numbers of a sale,
// and the key index.
void openLookupFiles(SalesRun& run);

// Writes the sale buffer as record n; false when it did not reach the disk.
bool writeSale(SalesRun& run, std::int64_t n);
// The sale buffer as the next record: the record first, then the count of the control
// record, which is raised only once the record is on disk. The new record number, or
// 0 when nothing was added.
std::int64_t appendSale(SalesRun& run);

} // namespace vantro::sales_file_maintenance
