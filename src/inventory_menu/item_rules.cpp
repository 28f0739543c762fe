/*
 * Checks entries of the item form and reports whether an item is rented out. itemNumberRefusal and
 * descriptionRefusal return the message to show, or an empty string when the entry can be taken.
 * The item number check reads the whole inventory for another item in use with the same number.
 * isRentedOut opens the sales item file, reads its records in one call and looks for an open
 * rental of the item.
 */
#include "inventory_menu/item_rules.h"

#include "common/number_text.h"
#include "records/byte_fields.h"
#include "records/control_record.h"
#include "records/sales_item_record.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace vantro::inventory_menu {
namespace {

constexpr std::size_t kItemNumberWidth = 15;
constexpr std::string_view kDeletedMarker = "DELETED";

// An item number as it compares: capitals, without the blanks or zero bytes that fill
// the field.
std::string comparable(std::string_view text) {
    // Only the first 15 characters count. Trailing blanks and zero bytes are dropped and letters
    // raised, so "ab12 " and "AB12" compare equal.
    std::string key(text.substr(0, kItemNumberWidth));
    while (!key.empty() && (key.back() == ' ' || key.back() == '\0'))
        key.pop_back();
    std::ranges::transform(key, key.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return key;
}

// The record number of another item in use with the same item number; 0 for none.
std::int64_t itemNumberOwner(InventoryMenuRun& run, std::string_view itemNumber) {
    if (run.itemCount == 0) return 0;
    const std::string wanted = comparable(itemNumber);
    // One read of the whole file: far quicker than a read per item.
    const std::vector<std::uint8_t> file =
        run.frame.readRecords(kInventorySlot, 1, run.itemCount);
    for (std::int64_t n = 1; n <= run.itemCount; ++n) {
        // The item being worked on is skipped, so a change that keeps its own number is not
        // refused. A new item's record number lies past the count, so it skips nothing.
        if (n == run.itemRecord) continue;
        const auto* start = file.data() + (n - 1) * records::kInventoryRecordLength;
        const std::string_view number(reinterpret_cast<const char*>(start), kItemNumberWidth);
        // Deleted records are passed over, even when the rest of their old number still matches.
        if (number.starts_with(kDeletedMarker)) continue;
        if (comparable(number) == wanted) return n;
    }
    return 0;
}

} // namespace

std::string itemNumberRefusal(InventoryMenuRun& run, std::string_view itemNumber) {
    // The capital test also rules out an empty number. DELETED starts with a capital, so it needs
    // its own check.
    if (itemNumber.empty() || itemNumber.front() < 'A' || itemNumber.front() > 'Z')
        return "ITEM # MUST START WITH A CAPITAL A TO Z !!!";
    if (itemNumber.starts_with(kDeletedMarker)) return "DELETED MARKS A DELETED ITEM !!!";
    if (const std::int64_t owner = itemNumberOwner(run, itemNumber); owner != 0)
        return "ITEM # IN USE BY ITEM" + common::plainNumber(static_cast<double>(owner)) + "!!!";
    return {};
}

std::string descriptionRefusal(std::string_view description) {
    if (records::isBlankOrZeroText(description)) return "DESCRIPTION NEEDED !!!";
    return {};
}

bool isRentedOut(InventoryMenuRun& run, std::int64_t itemRecord) {
    common::Frame& frame = run.frame;
    // The control record is read afresh, so the sales record count used below is the one on disk
    // now.
    frame.readControlRecord();
    const std::string name = std::string(1, frame.control().salesItemDrive) + ":SUBINV.DAT";
    frame.openRandom(kSalesSlot, name, static_cast<int>(records::kSalesItemRecordLength));
    // Records behind the count are not part of the sales file.
    const std::int64_t count =
        std::min<std::int64_t>(frame.control().salesRecordCount,
                               records::recordsInLength(frame.fileLength(kSalesSlot),
                                                        records::kSalesItemRecordLength));
    // The count is the smaller of the two, e.g. 50 in the control record with 40 records in the
    // file reads 40. The loop stops at the first open rental of the item.
    bool rentedOut = false;
    if (count > 0) {
        const std::vector<std::uint8_t> file = frame.readRecords(kSalesSlot, 1, count);
        for (std::int64_t n = 0; n < count && !rentedOut; ++n) {
            const auto sale = records::decodeSalesItemRecord(std::span(file).subspan(
                static_cast<std::size_t>(n) * records::kSalesItemRecordLength,
                records::kSalesItemRecordLength));
            rentedOut = sale.itemRecordNumber == itemRecord && records::isOpenRental(sale);
        }
    }
    frame.close(kSalesSlot);
    return rentedOut;
}

} // namespace vantro::inventory_menu
