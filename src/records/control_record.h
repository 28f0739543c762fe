#pragma once

#include "records/record_io.h"
#include "records/record_layout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// CONTROL.DAT: the installation settings and the two record counters, in record 1.
namespace vantro::records {

inline constexpr std::size_t kControlRecordLength = 128;
inline constexpr std::size_t kStoreNameLength = 25;

// Each store name character is stored with its code lowered by nameShift (modulo 256).
// A negative shift keeps the stored bytes printable for names in capitals, digits and
// blanks: "A" is stored as "Q", a blank as "0".
inline constexpr int nameShift = -16;

// Every byte of the record has a field, the unnamed ones included, so a record read
// and written back keeps all bytes it does not change.
struct ControlRecord {
    std::string storeNameCoded;
    std::string addressLine1;
    std::string addressLine2;
    std::string addressLine3;
    std::int16_t printerLeadIn = 0;
    std::int16_t enlargedOn = 0;
    std::int16_t enlargedOff = 0;
    std::int16_t condensedOn = 0;
    std::int16_t condensedOff = 0;
    std::int16_t printerSetup = 0;
    char salesItemDrive = 0;
    char customerDrive = 0;
    char inventoryDrive = 0;
    char displayType = 0;
    std::int16_t reserved100 = 0;
    std::int16_t reserved102 = 0;
    std::int16_t salesRecordCount = 0;
    std::int16_t journalCount = 0;
    std::int16_t reserved108 = 0;
    std::string reserved110;
    char bellFlag = 0;
    std::string reserved113;
};

inline constexpr std::array<FieldSpec<ControlRecord>, 22> controlRecordFields{{
    {"storeNameCoded", 0, 25, &ControlRecord::storeNameCoded},
    {"addressLine1", 25, 25, &ControlRecord::addressLine1},
    {"addressLine2", 50, 14, &ControlRecord::addressLine2},
    {"addressLine3", 64, 20, &ControlRecord::addressLine3},
    {"printerLeadIn", 84, 2, &ControlRecord::printerLeadIn},
    {"enlargedOn", 86, 2, &ControlRecord::enlargedOn},
    {"enlargedOff", 88, 2, &ControlRecord::enlargedOff},
    {"condensedOn", 90, 2, &ControlRecord::condensedOn},
    {"condensedOff", 92, 2, &ControlRecord::condensedOff},
    {"printerSetup", 94, 2, &ControlRecord::printerSetup},
    {"salesItemDrive", 96, 1, &ControlRecord::salesItemDrive},
    {"customerDrive", 97, 1, &ControlRecord::customerDrive},
    {"inventoryDrive", 98, 1, &ControlRecord::inventoryDrive},
    {"displayType", 99, 1, &ControlRecord::displayType},
    {"reserved100", 100, 2, &ControlRecord::reserved100},
    {"reserved102", 102, 2, &ControlRecord::reserved102},
    {"salesRecordCount", 104, 2, &ControlRecord::salesRecordCount},
    {"journalCount", 106, 2, &ControlRecord::journalCount},
    {"reserved108", 108, 2, &ControlRecord::reserved108},
    {"reserved110", 110, 2, &ControlRecord::reserved110},
    {"bellFlag", 112, 1, &ControlRecord::bellFlag},
    {"reserved113", 113, 15, &ControlRecord::reserved113},
}};
static_assert(coversRecord(controlRecordFields, kControlRecordLength));

ControlRecord decodeControlRecord(std::span<const std::uint8_t> bytes);
std::array<std::uint8_t, kControlRecordLength> encodeControlRecord(const ControlRecord& record);

// A file shorter than one record holds no settings; callers report it rather than
// run on zero bytes.
constexpr bool holdsControlRecord(std::int64_t fileLength) {
    return fileLength >= static_cast<std::int64_t>(kControlRecordLength);
}

// Record 1 of the file open in the slot.
ControlRecord readControlRecord(RecordIo& io, int slot);
void writeControlRecord(RecordIo& io, int slot, const ControlRecord& record);

// The store name as printed: always 25 characters, trailing positions included.
std::string decodeStoreName(const ControlRecord& record);
// The stored form of a store name, blank-filled (or cut) to 25 characters first.
std::string encodeStoreName(std::string_view storeName);

// A printer control code of the record as the byte it sends (its low byte).
std::string controlCode(std::int16_t code);

// Any data file on a drive after "B" (any drive letter code above 66).
bool isHardDiskInstallation(const ControlRecord& record);

} // namespace vantro::records
