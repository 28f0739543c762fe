#include "tools/record_transfer.h"

#include <ostream>
#include <stdexcept>

namespace vantro::tools {
namespace {

const std::filesystem::path& existingMachineDir(const std::filesystem::path& machineDir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(machineDir, ec)) {
        throw std::runtime_error("no machine directory " + machineDir.string() +
                                 " (vantro setup makes one)");
    }
    return machineDir;
}

} // namespace

TransferRequest parseTransferArgs(const std::vector<std::string>& args, std::string_view command) {
    const std::string usage = "usage: vantro " + std::string(command) + " [--machine DIR] FILE";
    TransferRequest request;
    std::string fileName;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--machine") {
            if (i + 1 == args.size())
                throw std::runtime_error("--machine needs a directory; " + usage);
            request.machineDir = args[++i];
        } else if (args[i].starts_with("--") || !fileName.empty()) {
            throw std::runtime_error("unexpected argument " + args[i] + "; " + usage);
        } else {
            fileName = args[i];
        }
    }
    if (fileName.empty()) throw std::runtime_error("no file given; " + usage);
    request.table = findRecordTable(fileName);
    if (!request.table) {
        throw std::runtime_error(fileName + " is not a record file " + std::string(command) +
                                 " handles (" + recordTableNames() + ")");
    }
    return request;
}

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
