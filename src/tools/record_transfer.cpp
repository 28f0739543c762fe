/*
 * Collects what export and import share before they touch a record file. parseTransferArgs turns
 * one FILE operand and an optional --machine into a request naming that file's record table.
 * MachineDisk confirms the machine directory exists before loading its settings and building its
 * drives. openControlFile then reads the control record through a DiskRecordIo in kControlSlot, so
 * a later step can find out on which drive the record file lives.
 */
#include "tools/record_transfer.h"

#include <ostream>
#include <stdexcept>

namespace vantro::tools {
namespace {

// Returns its argument unchanged so that the constructor's initializer list can run this check
// before the settings are loaded. An error while testing the path is treated the same as a missing
// directory.
const std::filesystem::path& existingMachineDir(const std::filesystem::path& machineDir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(machineDir, ec)) {
        throw std::runtime_error("no machine directory " + machineDir.string() +
                                 " (vantro setup makes one)");
    }
    return machineDir;
}

} // namespace

TransferRequest parseTransferArgs(const std::vector<std::string>& args,
                                  const CommandSpec& command) {
    const Arguments arguments = readArguments(args, command);
    const std::vector<std::string>& operands = arguments.operands();
    if (operands.empty()) throw UsageError("no file given");
    if (operands.size() > 1) throw UsageError("unexpected argument " + operands[1]);
    TransferRequest request;
    if (auto machineDir = arguments.value("--machine")) request.machineDir = *machineDir;
    request.table = findRecordTable(operands.front());
    if (!request.table) {
        throw std::runtime_error(operands.front() + " is not a record file " +
                                 std::string(command.name) + " handles (" + recordTableNames() +
                                 ")");
    }
    return request;
}

// Members are built in the order they are declared, config_ before disk_. The directory check and
// the settings load therefore both happen before disk_ is built from them.
MachineDisk::MachineDisk(const std::filesystem::path& machineDir)
    : config_(platform::loadMachineConfig(existingMachineDir(machineDir))),
      disk_(machineDir, config_) {}

void noteStoreInUse(const std::filesystem::path& machineDir, std::ostream& err) {
    if (const auto note = platform::storeInUseNote(machineDir)) err << *note << "\n";
}

records::ControlRecord openControlFile(DiskRecordIo& io, platform::Disk& disk) {
    const std::string name = "CONTROL.DAT";
    // Opening creates a missing file, so look first.
    requireOk(disk.probe(name), name);
    io.open(kControlSlot, name, records::kControlRecordLength);
    if (!records::holdsControlRecord(io.fileLength(kControlSlot))) {
        throw std::runtime_error(name + ": shorter than one record of " +
                                 std::to_string(records::kControlRecordLength) + " bytes");
    }
    return records::readControlRecord(io, kControlSlot);
}

} // namespace vantro::tools
