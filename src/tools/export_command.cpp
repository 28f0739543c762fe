/*
 * Implements the export command: it opens the machine's disk, reads the control record to find the
 * file's disk name and count, then reads the record file row by row into an in-memory CSV text.
 * Each row joins the records of one set into one byte block, which the table turns into cells, led
 * by the number of its first record. The text reaches out only after every read has succeeded, and
 * warnings about records the table leaves out or fills in go to err afterwards.
 */
#include "tools/export_command.h"

#include "tools/csv.h"
#include "tools/record_transfer.h"

#include <exception>
#include <ostream>

namespace vantro::tools {
namespace {

// Singular only for exactly one: "1 record", "0 records", "2 records".
std::string recordCount(std::int64_t count) {
    return std::to_string(count) + (count == 1 ? " record" : " records");
}

// So nobody mistakes the table for a whole copy of a file it does not cover.
void tellGaps(const RecordTable& table, const RecordTable::Gaps& gaps,
              const records::ControlRecord& control, std::ostream& err) {
    const std::string file(table.fileName);
    if (gaps.recordsBeyondCount > 0) {
        err << "warning: " << file << ": " << recordCount(gaps.recordsBeyondCount) << " after the "
            << control.*table.counter
            << " that CONTROL.DAT counts left out; an import drops them\n";
    }
    if (gaps.partialBytes > 0) {
        err << "warning: " << file << ": " << gaps.partialBytes
            << " bytes of an incomplete last record left out; an import drops them\n";
    }
    if (gaps.recordsBeyondLastRow > 0) {
        err << "warning: " << file << ": " << recordCount(gaps.recordsBeyondLastRow)
            << " behind record " << gaps.lastRowRecord
            << " left out: no row can number them; an import drops them\n";
    }
    if (gaps.recordsFilledIn > 0) {
        err << "warning: " << file << ": the last set lacks " << recordCount(gaps.recordsFilledIn)
            << ", exported as zeros; an import writes them\n";
    }
}

} // namespace

const CommandSpec kExportCommand{
    .name = "export",
    .operands = "FILE",
    .summary = "Writes a record file as CSV on standard output.",
    .options = kTransferOptions,
};

int runExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return runGuarded(kExportCommand, err, [&] {
        const TransferRequest request = parseTransferArgs(args, kExportCommand);
        const RecordTable& table = *request.table;
        MachineDisk machine(request.machineDir);
        noteStoreInUse(request.machineDir, err);
        DiskRecordIo io(machine.disk());
        const records::ControlRecord control = openControlFile(io, machine.disk());
        const std::string name = table.diskName(control);
        // Checked before open because open also creates a missing file, and an export must not
        // leave a new empty file behind.
        requireOk(machine.disk().probe(name), name);
        io.open(kRecordSlot, name, table.recordLength);

        std::vector<std::string> header{"record"};
        header.insert(header.end(), table.columns.begin(), table.columns.end());
        // Built whole first, so a failing read leaves no half table on the output.
        std::string csv = csvLine(header) + "\n";
        const auto perRow = static_cast<std::int64_t>(table.recordsPerRow);
        const std::int64_t length = io.fileLength(kRecordSlot);
        const std::int64_t rows = table.rowCount(control, length);
        for (std::int64_t row = 0; row < rows; ++row) {
            // A table with onlyRow exports just that set; otherwise row r starts at record 1 + r *
            // perRow, e.g. with 4 records a row, row 2 starts at record 9.
            const std::int64_t first = table.onlyRow.value_or(1 + row * perRow);
            std::vector<std::uint8_t> bytes;
            for (std::int64_t n = first; n < first + perRow; ++n) {
                const auto record = io.readRecord(kRecordSlot, n);
                bytes.insert(bytes.end(), record.begin(), record.end());
            }
            std::vector<std::string> cells{std::to_string(first)};
            const auto fields = table.toCells(bytes);
            cells.insert(cells.end(), fields.begin(), fields.end());
            csv += csvLine(cells) + "\n";
        }
        out << csv;
        // Gaps are reported after the table is written, from the same control record and file
        // length that set the row count.
        tellGaps(table, table.gaps(control, length), control, err);
        return kExitDone;
    });
}

} // namespace vantro::tools
