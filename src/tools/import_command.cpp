/*
 * Implements the import command: it takes the store lock, reads the control record, then reads and
 * checks the whole CSV input into record bytes before replacing the record file. The replacement
 * is written under a .TMP name in a spare slot and renamed over the old file. For a table with
 * only one row, the old file's other records are copied across first. After the rename, the
 * control record's count for the file, if the table has one, is set to the number of rows.
 */
#include "tools/import_command.h"

#include "tools/csv.h"
#include "tools/record_transfer.h"

#include <charconv>
#include <exception>
#include <istream>
#include <ostream>
#include <stdexcept>

namespace vantro::tools {
namespace {

// One CSV row as it will be written: the number of its first record and the bytes of recordsPerRow
// records back to back.
struct Row {
    std::int64_t firstRecord;
    std::vector<std::uint8_t> bytes;
};

std::runtime_error lineError(std::size_t line, const std::string& message) {
    return std::runtime_error("line " + std::to_string(line) + ": " + message);
}

std::runtime_error fieldError(std::size_t line, std::string_view field,
                              const std::string& message) {
    return std::runtime_error("line " + std::to_string(line) + ", field " + std::string(field) +
                              ": " + message);
}

std::vector<std::string> readLines(std::istream& in) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(std::move(line));
    }
    // A UTF-8 byte order mark on the first line is removed so the header compares equal.
    if (!lines.empty() && lines.front().starts_with("\xEF\xBB\xBF")) lines.front().erase(0, 3);
    // Trailing empty lines are dropped, so a final newline or blank lines at the end are not read
    // as rows.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

void checkHeader(const std::string& line, const RecordTable& table) {
    std::vector<std::string> expected{"record"};
    expected.insert(expected.end(), table.columns.begin(), table.columns.end());
    const CsvCells header = splitCsvLine(line);
    if (!header.error.empty()) throw lineError(1, header.error);
    // The header must be "record" followed by the table's columns, in order and spelled exactly.
    if (header.cells.size() != expected.size()) {
        throw lineError(1, "the header has " + std::to_string(header.cells.size()) + " fields, " +
                               std::string(table.fileName) + " has " +
                               std::to_string(expected.size()));
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (header.cells[i] != expected[i]) {
            throw lineError(1, "field " + std::to_string(i + 1) + " of the header is " +
                                   header.cells[i] + ", expected " + expected[i]);
        }
    }
}

// Every row checked and turned into record bytes before anything is written.
std::vector<Row> readRows(std::istream& in, const RecordTable& table) {
    const std::vector<std::string> lines = readLines(in);
    if (lines.empty()) throw lineError(1, "no header");
    checkHeader(lines.front(), table);

    const auto perRow = static_cast<std::int64_t>(table.recordsPerRow);
    std::vector<Row> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t line = i + 1;
        const CsvCells row = splitCsvLine(lines[i]);
        if (!row.error.empty()) throw lineError(line, row.error);
        if (row.cells.size() != table.columns.size() + 1) {
            throw lineError(line, std::to_string(row.cells.size()) + " fields, expected " +
                                      std::to_string(table.columns.size() + 1));
        }
        // Row i must start at record 1 + i * perRow, e.g. with 2 records a row the third row
        // starts at record 5; a one-row table expects its fixed record.
        const std::int64_t expected =
            table.onlyRow.value_or(1 + static_cast<std::int64_t>(rows.size()) * perRow);
        if (table.onlyRow && !rows.empty()) {
            throw lineError(line, std::string(table.fileName) + " has only the row of record " +
                                      std::to_string(*table.onlyRow));
        }
        // The row's last record, not its first, must fit within records::kLastRecordNumber.
        if (expected + perRow - 1 > records::kLastRecordNumber) {
            throw lineError(line, "more records than the file can number (up to 32767)");
        }
        const std::string& number = row.cells.front();
        std::int64_t recordNumber = 0;
        const auto parsed =
            std::from_chars(number.data(), number.data() + number.size(), recordNumber);
        // The number must parse whole as an integer: empty, partly numeric such as "5a", or
        // out-of-range text is refused, as is any number other than the expected one.
        if (number.empty() || parsed.ec != std::errc{} ||
            parsed.ptr != number.data() + number.size() || recordNumber != expected) {
            throw fieldError(line, "record",
                             "expected " + std::to_string(expected) +
                                 " (rows go in record order from the start)");
        }
        try {
            rows.push_back({expected, table.fromCells({row.cells.begin() + 1, row.cells.end()})});
        } catch (const CellError& e) {
            throw fieldError(line, table.columns[e.column], e.message);
        }
    }
    // The missing row is reported at the line after the last one read.
    if (table.onlyRow && rows.empty()) {
        throw lineError(lines.size() + 1,
                        "missing the row of record " + std::to_string(*table.onlyRow));
    }
    return rows;
}

void writeRow(DiskRecordIo& io, const RecordTable& table, const Row& row) {
    const std::span<const std::uint8_t> bytes(row.bytes);
    for (std::size_t k = 0; k < table.recordsPerRow; ++k) {
        io.writeRecord(kReplacementSlot, row.firstRecord + static_cast<std::int64_t>(k),
                       bytes.subspan(k * table.recordLength, table.recordLength));
    }
}

// The records of the old file that the table does not cover (the index blocks around
// the day's category set), copied into the replacement.
void copyUncoveredRecords(DiskRecordIo& io, platform::Disk& disk, const RecordTable& table,
                          const std::string& name) {
    const platform::Status present = disk.probe(name);
    // With no old file there is nothing to copy, and the replacement holds only what writeRow
    // writes.
    if (present.error == platform::kFileNotFound) return;
    requireOk(present, name);
    io.open(kRecordSlot, name, table.recordLength);
    const auto length = static_cast<std::int64_t>(table.recordLength);
    // Rounds up so a trailing partial record is copied too; e.g. a length of 250 with 100-byte
    // records gives 3.
    const std::int64_t records = (io.fileLength(kRecordSlot) + length - 1) / length;
    const std::int64_t first = *table.onlyRow;
    const std::int64_t last = first + static_cast<std::int64_t>(table.recordsPerRow) - 1;
    for (std::int64_t n = 1; n <= records; ++n) {
        if (n < first || n > last)
            io.writeRecord(kReplacementSlot, n, io.readRecord(kRecordSlot, n));
    }
    io.close(kRecordSlot);
}

// Writes the new file whole under a temporary name on the same drive and then puts it
// in place of the old one in one step, so a failure leaves the old file as it was. The
// temporary file is created new: anything at its name is someone's and stops the import.
void replaceFile(DiskRecordIo& io, platform::Disk& disk, const RecordTable& table,
                 const std::string& name, const std::vector<Row>& rows) {
    // Replaces the last four characters, e.g. "C:CUSTFILE.DAT" becomes "C:CUSTFILE.TMP".
    const std::string temporary = name.substr(0, name.size() - 4) + ".TMP";
    io.create(kReplacementSlot, temporary, table.recordLength);
    try {
        // Uncovered records go in before the rows; the temporary file is in kReplacementSlot and
        // the old one in kRecordSlot.
        if (table.onlyRow) copyUncoveredRecords(io, disk, table, name);
        for (const Row& row : rows)
            writeRow(io, table, row);
        io.close(kReplacementSlot);
        requireOk(disk.rename(temporary, name), name);
    } catch (...) {
        // Clearing up after a failure: that failure is the one reported.
        (void)disk.close(kRecordSlot);
        (void)disk.close(kReplacementSlot);
        (void)disk.remove(temporary);
        throw;
    }
}

} // namespace

const CommandSpec kImportCommand{
    .name = "import",
    .operands = "FILE",
    .summary = "Replaces a record file by CSV read from standard input.",
    .options = kTransferOptions,
};

int runImportCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                     std::ostream& err) {
    return runGuarded(kImportCommand, err, [&] {
        const TransferRequest request = parseTransferArgs(args, kImportCommand);
        const RecordTable& table = *request.table;
        MachineDisk machine(request.machineDir);
        // The lock is held until the command returns, covering the control read, the replacement
        // and the control update.
        const auto lock = platform::StoreLock::acquire(request.machineDir, "vantro import");
        DiskRecordIo io(machine.disk());
        records::ControlRecord control = openControlFile(io, machine.disk());
        const std::string name = table.diskName(control);
        const std::vector<Row> rows = readRows(in, table);

        replaceFile(io, machine.disk(), table, name, rows);
        // Tables without a counter leave CONTROL.DAT as it is; otherwise the count becomes the row
        // count narrowed to 16 bits, which the record-number limit keeps within range.
        if (table.counter) {
            control.*table.counter = static_cast<std::int16_t>(rows.size());
            records::writeControlRecord(io, kControlSlot, control);
        }
        // Prints e.g. "imported 1 record" or "imported 3 sets", chosen by recordsPerRow and the
        // count.
        const std::string unit = table.recordsPerRow == 1 ? " record" : " set";
        out << "imported " << rows.size() << unit << (rows.size() == 1 ? "" : "s") << " into "
            << name << "\n";
        return kExitDone;
    });
}

} // namespace vantro::tools
