/*
 * Shows record files as tables of text cells and reads them back. Each RecordTable gives a file's
 * name and record length, how many records make a row, and how many rows there are. It also
 * carries a pair of functions that turn a row's bytes into cells and back. Flat tables hold one
 * record per row, with a column for each field of the record's field list. Set tables hold four
 * category records per row. Texts are escaped to ASCII and reals keep their exact bytes, so a row
 * exported and imported again comes back the same, apart from trailing blanks that the encoder
 * fills in. The list of tables is built once and looked up by file name.
 */
#include "tools/record_table.h"

#include "records/category_totals.h"
#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/journal_record.h"
#include "records/mbf.h"
#include "records/record_layout.h"
#include "records/sales_item_record.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <type_traits>

namespace vantro::tools {
namespace {

using records::ControlRecord;
using records::FieldSpec;

// Each digit's index is its value. The terminating NUL lies outside the 16 digits, and hexValue
// searches only up to it.
constexpr char kHexDigits[] = "0123456789ABCDEF";

std::string_view trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    // A text that is all blanks, or empty, gives an empty view.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// Cells of texts are plain ASCII: a backslash and every byte outside the printable
// range are escaped as \\ and \xHH, so any stored byte comes back as it was. Trailing
// blanks are left out; the import fills them in again.
std::string textCell(std::string_view stored) {
    std::string cell;
    // For example, stored "A\" followed by two blanks becomes the cell A\\, and a byte 0xE9
    // becomes \xE9.
    for (char c : withoutTrailingBlanks(stored)) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '\\') {
            cell += "\\\\";
        } else if (code < 32 || code > 126) {
            cell += "\\x";
            cell += kHexDigits[code >> 4];
            cell += kHexDigits[code & 15];
        } else {
            cell += c;
        }
    }
    return cell;
}

using RealBytes = std::array<std::uint8_t, 4>;

// A real whose bytes no number gives back (exponent 0 with a fraction or sign, or a
// value below the float range) is written as its bytes: "mbf:" and 8 hex digits in
// file order.
constexpr std::string_view kRealBytesPrefix = "mbf:";

// The shortest form that reads back as the same value, so the bytes come back too.
std::string realCell(std::span<const std::uint8_t> stored) {
    RealBytes bytes{};
    // Callers pass exactly four bytes, a real's slice of a record.
    std::copy(stored.begin(), stored.end(), bytes.begin());
    const float value = records::decodeMbf4(bytes.data());
    // Decoding and encoding again shows whether the float holds these bytes. If it does not, the
    // bytes are written as hex so they survive the round trip.
    if (records::encodeMbf4(value) != bytes) {
        std::string cell(kRealBytesPrefix);
        for (const std::uint8_t b : bytes) {
            cell += kHexDigits[b >> 4];
            cell += kHexDigits[b & 15];
        }
        return cell;
    }
    char buffer[32];
    // std::to_chars without a precision writes the shortest text that reads back as the same
    // float, such as 0.1 for the float nearest 0.1.
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value);
    return std::string(buffer, result.ptr);
}

int hexValue(char c) {
    // Letters are matched in upper case, so "a" and "A" both give 10. Any other character gives
    // -1.
    const char* found = std::find(std::begin(kHexDigits), std::end(kHexDigits) - 1,
                                  static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return found == std::end(kHexDigits) - 1 ? -1 : static_cast<int>(found - kHexDigits);
}

std::string parseText(std::string_view cell, std::size_t width, std::size_t column) {
    std::string text;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            text += cell[i];
            continue;
        }
        if (i + 1 < cell.size() && cell[i + 1] == '\\') {
            text += '\\';
            ++i;
            continue;
        }
        const bool byteEscape = i + 3 < cell.size() && cell[i + 1] == 'x' &&
                                hexValue(cell[i + 2]) >= 0 && hexValue(cell[i + 3]) >= 0;
        if (!byteEscape) {
            throw CellError{column, "a backslash must start \\\\ or \\x and two hex digits"};
        }
        text += static_cast<char>(hexValue(cell[i + 2]) * 16 + hexValue(cell[i + 3]));
        i += 3;
    }
    const auto kept = withoutTrailingBlanks(text);
    // Width is checked after trailing blanks are removed, so a cell of "AB" followed by blanks
    // still fits a width of 2.
    if (kept.size() > width) {
        throw CellError{column, "longer than " + std::to_string(width) + " characters"};
    }
    return std::string(kept);
}

std::string_view numberText(std::string_view cell) {
    std::string_view text = trimBlanks(cell);
    // std::from_chars takes neither blanks nor a leading plus sign, so both are removed here
    // first.
    if (text.starts_with('+')) text.remove_prefix(1);
    return text;
}

std::int16_t parseInt16(std::string_view cell, std::size_t column) {
    const std::string_view text = numberText(cell);
    long long value = 0;
    // Parsing into long long lets values such as 40000 be reported as out of range rather than
    // wrapping. The whole text must be used up, so 12.5 is "not a whole number".
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ptr != text.data() + text.size()) {
        throw CellError{column, "not a whole number"};
    }
    if (result.ec != std::errc{} || value < -32768 || value > 32767) {
        throw CellError{column, "out of range (-32768 to 32767)"};
    }
    return static_cast<std::int16_t>(value);
}

RealBytes parseReal(std::string_view cell, std::size_t column) {
    const std::string_view text = numberText(cell);
    // mbf: and exactly 8 hex digits give the four bytes in file order, with no decoding, so any
    // bit pattern can be written back.
    if (text.starts_with(kRealBytesPrefix)) {
        const std::string_view digits = text.substr(kRealBytesPrefix.size());
        RealBytes bytes{};
        const bool allHex = std::ranges::all_of(digits, [](char c) { return hexValue(c) >= 0; });
        if (digits.size() != 2 * bytes.size() || !allHex) {
            throw CellError{column, "mbf: must be followed by 8 hex digits"};
        }
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            bytes[i] = static_cast<std::uint8_t>(hexValue(digits[2 * i]) * 16 +
                                                 hexValue(digits[2 * i + 1]));
        }
        return bytes;
    }
    float value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // NaN is read as a float but is refused, since it is not a number a record can take.
    if (text.empty() || result.ptr != text.data() + text.size() || std::isnan(value)) {
        throw CellError{column, "not a number"};
    }
    if (result.ec != std::errc{} || !records::fitsMbf4(value)) {
        throw CellError{column, "out of range for a 4-byte real"};
    }
    const RealBytes bytes = records::encodeMbf4(value);
    // Below the smallest real a record holds, the value would silently become 0.
    if (value != 0 && records::decodeMbf4(bytes.data()) == 0) {
        throw CellError{column, "too small for a 4-byte real (it would become 0)"};
    }
    return bytes;
}

// Reals go into a record as bytes, so the ones no float holds come back too.
void putRealBytes(std::vector<std::uint8_t>& record, std::size_t offset, const RealBytes& bytes) {
    // Writes the four bytes over whatever the encoder put at that offset, so a real keeps its
    // exact bytes and is not re-encoded from a float.
    std::copy(bytes.begin(), bytes.end(), record.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::string driveName(char letter, std::string_view field) {
    // Either case of letter is accepted and kept as it is, giving a name such as "C:". Any other
    // byte fails with its code.
    if (!(letter >= 'A' && letter <= 'Z') && !(letter >= 'a' && letter <= 'z')) {
        const int code = static_cast<unsigned char>(letter);
        throw std::runtime_error("CONTROL.DAT: " + std::string(field) +
                                 " is not a drive letter (code " + std::to_string(code) + ")");
    }
    return std::string(1, letter) + ":";
}

// Builds a table with one record per row. There is one column for each field, named and ordered as
// the field list gives them. counter is the control field that counts the rows, or null to count
// them by file length.
template <class Record, std::size_t FieldCount, std::size_t Length>
RecordTable flatTable(std::string_view fileName,
                      const std::array<FieldSpec<Record>, FieldCount>& fields,
                      Record (*decode)(std::span<const std::uint8_t>),
                      std::array<std::uint8_t, Length> (*encode)(const Record&),
                      std::int16_t ControlRecord::*counter,
                      std::function<std::string(const ControlRecord&)> diskName) {
    std::vector<std::string> columns;
    for (const auto& field : fields)
        columns.emplace_back(field.name);

    // fields is captured by reference, so the array passed in must outlive the table; each table
    // built below passes a field list from records.
    auto toCells = [&fields, decode](std::span<const std::uint8_t> rowBytes) {
        const auto bytes = records::fixedRecord<Length>(rowBytes);
        const Record record = decode(bytes);
        std::vector<std::string> cells;
        for (const auto& field : fields) {
            std::visit(
                [&](auto member) {
                    const auto& value = record.*member;
                    using Value = std::remove_cvref_t<decltype(value)>;
                    if constexpr (std::is_same_v<Value, std::int16_t>) {
                        cells.push_back(std::to_string(value));
                    } else if constexpr (std::is_same_v<Value, float>) {
                        // A real's cell comes from its raw bytes at the field's offset, not from
                        // the decoded float, so bytes that no float holds come out as mbf: text.
                        cells.push_back(realCell(std::span(bytes).subspan(field.offset, 4)));
                    } else if constexpr (std::is_same_v<Value, char>) {
                        // A one-character field goes through textCell as a one-character text, so
                        // a blank gives an empty cell.
                        cells.push_back(textCell(std::string_view(&value, 1)));
                    } else {
                        cells.push_back(textCell(value));
                    }
                },
                field.member);
        }
        return cells;
    };

    auto fromCells = [&fields, encode](const std::vector<std::string>& cells) {
        Record record{};
        // Reals are parsed here but set aside with their offsets. They are written into the bytes
        // only after encoding, because the record's float members stay zero.
        std::vector<std::pair<std::size_t, RealBytes>> reals;
        for (std::size_t i = 0; i < FieldCount; ++i) {
            std::visit(
                [&](auto member) {
                    auto& value = record.*member;
                    using Value = std::remove_cvref_t<decltype(value)>;
                    if constexpr (std::is_same_v<Value, std::int16_t>) {
                        value = parseInt16(cells[i], i);
                    } else if constexpr (std::is_same_v<Value, float>) {
                        reals.emplace_back(fields[i].offset, parseReal(cells[i], i));
                    } else if constexpr (std::is_same_v<Value, char>) {
                        const std::string text = parseText(cells[i], 1, i);
                        // An empty cell becomes a blank, matching textCell, which drops a trailing
                        // blank.
                        value = text.empty() ? ' ' : text.front();
                    } else {
                        value = parseText(cells[i], fields[i].width, i);
                    }
                },
                fields[i].member);
        }
        const auto encoded = encode(record);
        std::vector<std::uint8_t> bytes(encoded.begin(), encoded.end());
        for (const auto& [offset, real] : reals)
            putRealBytes(bytes, offset, real);
        return bytes;
    };
    return RecordTable{.fileName = fileName,
                       .recordLength = Length,
                       .recordsPerRow = 1,
                       .onlyRow = std::nullopt,
                       .counter = counter,
                       .columns = std::move(columns),
                       .diskName = std::move(diskName),
                       .toCells = toCells,
                       .fromCells = fromCells};
}

// A set of four category records as one row: each record's values, filler and date.
RecordTable setTable(std::string_view fileName, std::optional<std::int64_t> onlyRow,
                     std::function<std::string(const ControlRecord&)> diskName) {
    using records::kCategoryFillerLength;
    using records::kCategoryRecordLength;
    using records::kCategoryValueCount;
    using records::kRecordsPerSet;
    // The columns run r1.value1 to r1.valueN, then r1.filler and r1.dateWord, and repeat the same
    // pattern for r2 to r4.
    std::vector<std::string> columns;
    for (std::size_t r = 1; r <= kRecordsPerSet; ++r) {
        const std::string prefix = "r" + std::to_string(r) + ".";
        for (std::size_t k = 1; k <= kCategoryValueCount; ++k) {
            columns.push_back(prefix + "value" + std::to_string(k));
        }
        columns.push_back(prefix + "filler");
        columns.push_back(prefix + "dateWord");
    }
    constexpr std::size_t kColumnsPerRecord = kCategoryValueCount + 2;

    auto toCells = [](std::span<const std::uint8_t> rowBytes) {
        // A row shorter than a full set is padded with zeros, so a set cut short still decodes and
        // its missing records show as zeros.
        std::vector<std::uint8_t> bytes(kRecordsPerSet * kCategoryRecordLength);
        std::copy_n(rowBytes.begin(), std::min(rowBytes.size(), bytes.size()), bytes.begin());
        std::vector<std::string> cells;
        for (std::size_t r = 0; r < kRecordsPerSet; ++r) {
            const auto recordBytes =
                std::span(bytes).subspan(r * kCategoryRecordLength, kCategoryRecordLength);
            const auto record = records::decodeCategoryRecord(recordBytes);
            for (std::size_t k = 0; k < kCategoryValueCount; ++k)
                cells.push_back(realCell(recordBytes.subspan(4 * k, 4)));
            cells.push_back(textCell(record.filler));
            cells.push_back(std::to_string(record.dateWord));
        }
        return cells;
    };

    auto fromCells = [](const std::vector<std::string>& cells) {
        std::vector<std::uint8_t> bytes;
        for (std::size_t r = 0; r < kRecordsPerSet; ++r) {
            // Each record's cells start at r times the number of columns per record. Column
            // numbers in errors are counted across the whole row.
            const std::size_t first = r * kColumnsPerRecord;
            std::array<RealBytes, kCategoryValueCount> values;
            for (std::size_t k = 0; k < kCategoryValueCount; ++k) {
                values[k] = parseReal(cells[first + k], first + k);
            }
            records::CategoryRecord record;
            const std::size_t filler = first + kCategoryValueCount;
            record.filler = parseText(cells[filler], kCategoryFillerLength, filler);
            record.dateWord = parseInt16(cells[filler + 1], filler + 1);
            const auto encoded = records::encodeCategoryRecord(record);
            const std::size_t start = bytes.size();
            bytes.insert(bytes.end(), encoded.begin(), encoded.end());
            // The values go over the encoded record at 4k, so they are never taken from the
            // CategoryRecord itself.
            for (std::size_t k = 0; k < kCategoryValueCount; ++k) {
                putRealBytes(bytes, start + 4 * k, values[k]);
            }
        }
        return bytes;
    };
    // With no counter, rows come from file length alone, or a single row when onlyRow is set.
    return RecordTable{.fileName = fileName,
                       .recordLength = kCategoryRecordLength,
                       .recordsPerRow = kRecordsPerSet,
                       .onlyRow = onlyRow,
                       .counter = nullptr,
                       .columns = std::move(columns),
                       .diskName = std::move(diskName),
                       .toCells = toCells,
                       .fromCells = fromCells};
}

const std::vector<RecordTable>& recordTables() {
    // Built on the first call only. The order of this list is the order findRecordTable searches
    // and recordTableNames lists.
    static const std::vector<RecordTable> tables = [] {
        std::vector<RecordTable> list;
        list.push_back(
            flatTable("CUSTFILE.DAT", records::customerRecordFields, records::decodeCustomerRecord,
                      records::encodeCustomerRecord, nullptr, [](const ControlRecord& control) {
                          return driveName(control.customerDrive, "customerDrive") + "CUSTFILE.DAT";
                      }));
        list.push_back(flatTable(
            "INVENTRY.DAT", records::inventoryRecordFields, records::decodeInventoryRecord,
            records::encodeInventoryRecord, nullptr, [](const ControlRecord& control) {
                return driveName(control.inventoryDrive, "inventoryDrive") + "INVENTRY.DAT";
            }));
        // Journal and sales-item rows are counted by the control record; customer and inventory
        // rows are counted by file length.
        list.push_back(flatTable("JOURNAL.DAT", records::journalRecordFields,
                                 records::decodeJournalRecord, records::encodeJournalRecord,
                                 &ControlRecord::journalCount,
                                 [](const ControlRecord&) { return std::string("JOURNAL.DAT"); }));
        list.push_back(
            flatTable("SUBINV.DAT", records::salesItemRecordFields, records::decodeSalesItemRecord,
                      records::encodeSalesItemRecord, &ControlRecord::salesRecordCount,
                      [](const ControlRecord& control) {
                          return driveName(control.salesItemDrive, "salesItemDrive") + "SUBINV.DAT";
                      }));
        // Only the row given by records::dailySetRecords[0] is shown for this file.
        list.push_back(setTable("FILEKEYS.DAT", records::dailySetRecords[0],
                                [](const ControlRecord&) { return std::string("FILEKEYS.DAT"); }));
        // The file's drive is C on a hard-disk installation and B otherwise.
        list.push_back(setTable("SJYTDCAT.DAT", std::nullopt, [](const ControlRecord& control) {
            return std::string(records::isHardDiskInstallation(control) ? "C:" : "B:") +
                   "SJYTDCAT.DAT";
        }));
        return list;
    }();
    return tables;
}

} // namespace

// Row counts come from one of three sources. Tables with onlyRow have one row. Counted tables have
// the control's count, with a negative count giving 0. Other tables have the records divided by
// records per row, rounded up and capped at the last whole row. For example, 10 category records
// at 4 per row give 3 rows, and the last row has 2 zero records.
std::int64_t RecordTable::rowCount(const ControlRecord& control, std::int64_t fileLength) const {
    if (onlyRow) return 1;
    if (counter) return std::max<std::int64_t>(control.*counter, 0);
    const std::int64_t records = records::recordsInLength(fileLength, recordLength);
    const auto perRow = static_cast<std::int64_t>(recordsPerRow);
    // A set cut short still shows its records; the missing ones read as zeros. The
    // rows end where record numbers do.
    return std::min((records + perRow - 1) / perRow, records::kLastRecordNumber / perRow);
}

RecordTable::Gaps RecordTable::gaps(const ControlRecord& control, std::int64_t fileLength) const {
    if (onlyRow) return {};
    const auto length = static_cast<std::int64_t>(recordLength);
    const std::int64_t records = records::recordsInLength(fileLength, recordLength);
    Gaps gaps;
    // These are the bytes past the last whole record, counted from a length of at least 0.
    gaps.partialBytes = std::max<std::int64_t>(fileLength, 0) % length;
    if (counter) {
        // Counted tables report only the records the file holds beyond the control's count.
        gaps.recordsBeyondCount = std::max<std::int64_t>(records - control.*counter, 0);
        return gaps;
    }
    const auto perRow = static_cast<std::int64_t>(recordsPerRow);
    // The last record number is rounded down to a whole row, so no row crosses it.
    gaps.lastRowRecord = records::kLastRecordNumber / perRow * perRow;
    gaps.recordsBeyondLastRow = std::max<std::int64_t>(records - gaps.lastRowRecord, 0);
    // This is the number of zero records needed to fill the last row. For example, 10 records at 4
    // per row need 2, and 8 records need none. It is set to 0 when the file runs past the last
    // row, since that row is then complete.
    gaps.recordsFilledIn = (perRow - records % perRow) % perRow;
    if (gaps.recordsBeyondLastRow > 0) gaps.recordsFilledIn = 0;
    return gaps;
}

const RecordTable* findRecordTable(std::string_view fileName) {
    for (const RecordTable& table : recordTables()) {
        // Only the given name is upper-cased, because the table names are already upper case;
        // "custfile.dat" finds CUSTFILE.DAT. The four-iterator std::equal also requires the two
        // names to be the same length.
        const bool same = std::equal(
            table.fileName.begin(), table.fileName.end(), fileName.begin(), fileName.end(),
            [](char a, char b) { return a == std::toupper(static_cast<unsigned char>(b)); });
        if (same) return &table;
    }
    return nullptr;
}

std::string recordTableNames() {
    std::string names;
    for (const RecordTable& table : recordTables()) {
        // Joins the table names with ", " in list order.
        if (!names.empty()) names += ", ";
        names += table.fileName;
    }
    return names;
}

} // namespace vantro::tools
