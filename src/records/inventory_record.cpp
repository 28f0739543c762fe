/*
 * Converts 106-byte inventory records to and from bytes through the header's field table and reads
 * or writes them by record number. The predicates decide an item's category and whether the index
 * rebuild files it.
 */
#include "records/inventory_record.h"

namespace vantro::records {

InventoryRecord decodeInventoryRecord(std::span<const std::uint8_t> bytes) {
    return decodeFields(inventoryRecordFields, fixedRecord<kInventoryRecordLength>(bytes));
}

std::array<std::uint8_t, kInventoryRecordLength>
encodeInventoryRecord(const InventoryRecord& record) {
    std::array<std::uint8_t, kInventoryRecordLength> bytes{};
    encodeFields(inventoryRecordFields, record, bytes);
    return bytes;
}

InventoryRecord readInventoryRecord(RecordIo& io, int slot, std::int64_t n) {
    return decodeInventoryRecord(io.readRecord(slot, n));
}

void writeInventoryRecord(RecordIo& io, int slot, std::int64_t n, const InventoryRecord& record) {
    io.writeRecord(slot, n, encodeInventoryRecord(record));
}

char category(const InventoryRecord& record) {
    // An empty item number gives a blank, which matches no category letter.
    return record.itemNumber.empty() ? ' ' : record.itemNumber.front();
}

bool isDeleted(const InventoryRecord& record) {
    // Case-sensitive and anchored at the start of the item number.
    return record.itemNumber.starts_with("DELETED");
}

bool isEmpty(const InventoryRecord& record) {
    // Either field being blank is enough.
    return isBlankOrZeroText(record.itemNumber) || isBlankOrZeroText(record.description);
}

bool isNotIndexed(const InventoryRecord& record) {
    return record.reorderPoint < 0 || record.mtdUnitsSold < 0 || record.reorderQuantity < 0 ||
           record.ytdUnitsSold < 0;
}

bool isFiledInIndex(const InventoryRecord& record) {
    // All three tests must fail for an item to be filed; for example, a reorderPoint of -1 keeps
    // an otherwise complete item out.
    return !isDeleted(record) && !isEmpty(record) && !isNotIndexed(record);
}

} // namespace vantro::records
