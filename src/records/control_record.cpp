/*
 * Converts CONTROL.DAT record 1 between bytes and the field table, and codes the store name by
 * shifting each character code. decodeStoreName and encodeStoreName undo each other on
 * 25-character names.
 */
#include "records/control_record.h"

#include <algorithm>

namespace vantro::records {
namespace {

// Character codes wrap around like the bytes that hold them.
std::string shiftCodes(std::string_view text, int shift) {
    std::string shifted(text.size(), ' ');
    std::transform(text.begin(), text.end(), shifted.begin(), [shift](char c) {
        // Wraps modulo 256: a byte of 5 shifted by -16 becomes 245.
        return static_cast<char>((static_cast<unsigned char>(c) + shift) & 0xFF);
    });
    return shifted;
}

} // namespace

ControlRecord decodeControlRecord(std::span<const std::uint8_t> bytes) {
    return decodeFields(controlRecordFields, fixedRecord<kControlRecordLength>(bytes));
}

std::array<std::uint8_t, kControlRecordLength> encodeControlRecord(const ControlRecord& record) {
    std::array<std::uint8_t, kControlRecordLength> bytes{};
    encodeFields(controlRecordFields, record, bytes);
    return bytes;
}

ControlRecord readControlRecord(RecordIo& io, int slot) {
    return decodeControlRecord(io.readRecord(slot, 1));
}

void writeControlRecord(RecordIo& io, int slot, const ControlRecord& record) {
    io.writeRecord(slot, 1, encodeControlRecord(record));
}

std::string decodeStoreName(const ControlRecord& record) {
    // The same cut and fill as when the record is written.
    std::string coded = record.storeNameCoded;
    // A shorter coded name is padded with coded blanks, which decode to code 16, not to a blank.
    coded.resize(kStoreNameLength, ' ');
    return shiftCodes(coded, nameShift);
}

std::string encodeStoreName(std::string_view storeName) {
    std::string name(storeName.substr(0, kStoreNameLength));
    name.resize(kStoreNameLength, ' ');
    // Adds 16 to each code: "A" (65) is stored as "Q" (81).
    return shiftCodes(name, -nameShift);
}

std::string controlCode(std::int16_t code) {
    // Only the low byte is kept: 283 (0x11B) gives the single byte 27.
    return std::string(1, static_cast<char>(static_cast<std::uint8_t>(code)));
}

bool isHardDiskInstallation(const ControlRecord& record) {
    const std::array drives{record.salesItemDrive, record.customerDrive, record.inventoryDrive};
    return std::any_of(drives.begin(), drives.end(),
                       [](char drive) { return static_cast<unsigned char>(drive) > 'B'; });
}

} // namespace vantro::records
