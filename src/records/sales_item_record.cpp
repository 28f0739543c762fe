/*
 * Converts SUBINV.DAT records between their 25-byte form and SalesItemRecord through the shared
 * field table, and reads and writes them by record number through RecordIo. It also appends a
 * record behind the count kept in the control record. Appending needs the control record open in
 * its own slot, and the sales record is written before the count.
 */
#include "records/sales_item_record.h"

#include "records/control_record.h"

#include <limits>

namespace vantro::records {

SalesItemRecord decodeSalesItemRecord(std::span<const std::uint8_t> bytes) {
    return decodeFields(salesItemRecordFields, fixedRecord<kSalesItemRecordLength>(bytes));
}

std::array<std::uint8_t, kSalesItemRecordLength>
encodeSalesItemRecord(const SalesItemRecord& record) {
    std::array<std::uint8_t, kSalesItemRecordLength> bytes{};
    encodeFields(salesItemRecordFields, record, bytes);
    return bytes;
}

SalesItemRecord readSalesItemRecord(RecordIo& io, int slot, std::int64_t n) {
    return decodeSalesItemRecord(io.readRecord(slot, n));
}

void writeSalesItemRecord(RecordIo& io, int slot, std::int64_t n, const SalesItemRecord& record) {
    io.writeRecord(slot, n, encodeSalesItemRecord(record));
}

std::string statusText(char status) {
    switch (status) {
    case 'S':
        return "Sold     ";
    case 'T':
        return "Returned ";
    case 'C':
        return "Cancelled";
    default: {
        // Any other status, such as 'B', shows as itself followed by eight blanks, giving "B
        // ".
        std::string text(9, ' ');
        text[0] = status;
        return text;
    }
    }
}

void purgeSalesItem(SalesItemRecord& record) {
    // Zeroing soldMonth is what makes isPurged skip the record from now on.
    record.soldMonth = record.soldDay = record.soldYear = 0;
    record.expiryMonth = record.expiryDay = record.expiryYear = 0;
    record.itemRecordNumber = 0;
    record.reserved = 0;
    record.price = 0;
    record.status = 'C';
}

std::int64_t appendSalesItemRecord(RecordIo& io, int salesSlot, int controlSlot,
                                   const SalesItemRecord& record) {
    ControlRecord control = readControlRecord(io, controlSlot);
    // Checked before either write, so a refused append leaves both files as they were.
    if (control.salesRecordCount < 0 ||
        control.salesRecordCount == std::numeric_limits<std::int16_t>::max()) {
        return 0;
    }
    // The check above leaves the count between 0 and 32766, so N runs from 1 to 32767 and the cast
    // cannot overflow. For example, a count of 41 writes record 42, and 42 becomes the count.
    const auto n = static_cast<std::int16_t>(control.salesRecordCount + 1);
    writeSalesItemRecord(io, salesSlot, n, record);
    control.salesRecordCount = n;
    writeControlRecord(io, controlSlot, control);
    return n;
}

} // namespace vantro::records
