#pragma once

#include "records/control_record.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The record files that export and import handle, each as a table: one row per record
// (or per set of four category records), one column per field of its layout.
namespace vantro::tools {

// A cell that cannot be stored: its column (from 0, not counting the record number)
// and what is wrong with it.
struct CellError {
    std::size_t column;
    std::string message;
};

struct RecordTable {
    std::string_view fileName;
    std::size_t recordLength;
    std::size_t recordsPerRow;
    // The file's only row starts at this record; the other records are not part of
    // the table and are kept by an import.
    std::optional<std::int64_t> onlyRow;
    // The control record's count of records in use; none when the length counts.
    std::int16_t records::ControlRecord::*counter;
    std::vector<std::string> columns;

    // The name the suite opens the file by, drive included where the control record
    // gives one. Throws std::runtime_error when the drive letter is not a letter.
    std::function<std::string(const records::ControlRecord& control)> diskName;
    // The cells of one row from its records' bytes.
    std::function<std::vector<std::string>(std::span<const std::uint8_t> rowBytes)> toCells;
    // The bytes of one row's records, from as many cells as there are columns; throws
    // CellError.
    std::function<std::vector<std::uint8_t>(const std::vector<std::string>& cells)> fromCells;

    // Rows of the file as it stands.
    std::int64_t rowCount(const records::ControlRecord& control, std::int64_t fileLength) const;

    // What the rows of the file as it stands do not give back byte for byte.
    struct Gaps {
        std::int64_t recordsBeyondCount = 0; // whole records after the control record's count
        std::int64_t partialBytes = 0;       // bytes of an incomplete last record
        std::int64_t recordsFilledIn = 0;    // records a set cut short lacks (shown as zeros)
        // Whole records behind the last row, which ends where record numbers do (32767)
        // or at the last whole set before.
        std::int64_t recordsBeyondLastRow = 0;
        std::int64_t lastRowRecord = 0;
    };
    Gaps gaps(const records::ControlRecord& control, std::int64_t fileLength) const;
};

// The table of a record file, by its name in any case; nothing for other files.
const RecordTable* findRecordTable(std::string_view fileName);

// The names of all tables, for messages.
std::string recordTableNames();

} // namespace vantro::tools
