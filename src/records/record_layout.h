#pragma once

#include "records/byte_fields.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// A record layout as data: each field's name, place and type, tied to the member of
// the record type that holds it. One table per file layout drives both directions of
// the conversion and gives the import and export tools their columns.
namespace vantro::records {

template <class Record> struct FieldSpec {
    using Member = std::variant<std::int16_t Record::*, float Record::*, char Record::*,
                                std::string Record::*>;

    std::string_view name;
    std::size_t offset;
    std::size_t width;
    Member member;
};

// Width a field of this kind must have; texts may have any width.
template <class Record> constexpr bool hasKindWidth(const FieldSpec<Record>& field) {
    switch (field.member.index()) {
    case 0:
        return field.width == 2;
    case 1:
        return field.width == 4;
    case 2:
        return field.width == 1;
    default:
        return field.width > 0;
    }
}

// True when the fields follow each other without gap or overlap and fill the record.
template <class Record, std::size_t N>
constexpr bool coversRecord(const std::array<FieldSpec<Record>, N>& fields, std::size_t length) {
    std::size_t next = 0;
    for (const auto& field : fields) {
        if (field.offset != next || !hasKindWidth(field)) return false;
        next += field.width;
    }
    return next == length;
}

template <class Record, std::size_t N>
Record decodeFields(const std::array<FieldSpec<Record>, N>& fields,
                    std::span<const std::uint8_t> bytes) {
    Record record{};
    for (const auto& field : fields) {
        std::visit(
            [&](auto member) {
                using Value = std::remove_cvref_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<Value, std::int16_t>) {
                    record.*member = getInt16(bytes, field.offset);
                } else if constexpr (std::is_same_v<Value, float>) {
                    record.*member = getReal4(bytes, field.offset);
                } else if constexpr (std::is_same_v<Value, char>) {
                    record.*member = getChar(bytes, field.offset);
                } else {
                    record.*member = getText(bytes, field.offset, field.width);
                }
            },
            field.member);
    }
    return record;
}

// A real that overflows is stored as the largest of its sign (records/mbf.h).
template <class Record, std::size_t N>
void encodeFields(const std::array<FieldSpec<Record>, N>& fields, const Record& record,
                  std::span<std::uint8_t> bytes) {
    for (const auto& field : fields) {
        std::visit(
            [&](auto member) {
                const auto& value = record.*member;
                using Value = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, std::int16_t>) {
                    putInt16(bytes, field.offset, value);
                } else if constexpr (std::is_same_v<Value, float>) {
                    putReal4(bytes, field.offset, value);
                } else if constexpr (std::is_same_v<Value, char>) {
                    putChar(bytes, field.offset, value);
                } else {
                    putText(bytes, field.offset, field.width, value);
                }
            },
            field.member);
    }
}

// Files without a record count of their own hold length / record length records;
// an incomplete last record is not counted.
constexpr std::int64_t recordsInLength(std::int64_t fileLength, std::size_t recordLength) {
    return fileLength <= 0 ? 0 : fileLength / static_cast<std::int64_t>(recordLength);
}

// Records are numbered by 2-byte signed integers: none behind this one can be reached.
inline constexpr std::int64_t kLastRecordNumber = 32767;

// The whole records of a file that a record number reaches: a longer file is walked
// to record kLastRecordNumber and no further (the check reports the rest).
constexpr std::int64_t numberedRecords(std::int64_t fileLength, std::size_t recordLength) {
    return std::min(recordsInLength(fileLength, recordLength), kLastRecordNumber);
}

} // namespace vantro::records
