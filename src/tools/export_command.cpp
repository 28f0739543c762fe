#include "tools/export_command.h"

#include "tools/csv.h"
#include "tools/record_transfer.h"

#include <exception>
#include <ostream>

namespace vantro::tools {

int runExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        const TransferRequest request = parseTransferArgs(args, "export");
        const RecordTable& table = *request.table;
        MachineDisk machine(request.machineDir);
        DiskRecordIo io(machine.disk());
        const records::ControlRecord control = openControlFile(io, machine.disk());
        const std::string name = table.diskName(control);
        requireOk(machine.disk().probe(name), name);
        io.open(kRecordSlot, name, table.recordLength);

        std::vector<std::string> header{"record"};
        header.insert(header.end(), table.columns.begin(), table.columns.end());
        // Built whole first, so a failing read leaves no half table on the output.
        std::string csv = csvLine(header) + "\n";
        const auto perRow = static_cast<std::int64_t>(table.recordsPerRow);
        const std::int64_t rows = table.rowCount(control, io.fileLength(kRecordSlot));
        for (std::int64_t row = 0; row < rows; ++row) {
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
        return 0;
    } catch (const std::exception& e) {
        err << "error: " << e.what() << "\n";
        return 1;
    }
}

} // namespace vantro::tools
