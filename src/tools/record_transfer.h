#pragma once

#include "platform/core/machine_config.h"
#include "platform/core/store_lock.h"
#include "platform/pc/disk.h"
#include "records/control_record.h"
#include "tools/arguments.h"
#include "tools/disk_record_io.h"
#include "tools/record_table.h"

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// What export and import share: their arguments, the machine they work on, and the
// control record that says on which drive each record file lives.
namespace vantro::tools {

inline constexpr int kControlSlot = 1;
inline constexpr int kRecordSlot = 2;
inline constexpr int kReplacementSlot = 3;

struct TransferRequest {
    std::filesystem::path machineDir = "store";
    const RecordTable* table = nullptr;
};

// The options both export and import take.
inline constexpr OptionSpec kTransferOptions[] = {
    {"--machine", "DIR", "the machine directory (default store)"},
};

// [--machine DIR] FILE; throws UsageError, or std::runtime_error for a file that is
// no record file.
TransferRequest parseTransferArgs(const std::vector<std::string>& args, const CommandSpec& command);

// The drives of a machine directory, as the suite's programs see them.
class MachineDisk {
  public:
    // Throws std::runtime_error when there is no machine directory or its settings are bad.
    explicit MachineDisk(const std::filesystem::path& machineDir);

    platform::Disk& disk() { return disk_; }

  private:
    platform::MachineConfig config_;
    platform::Disk disk_;
};

// A command that reads a store says so on `err` when a writer holds it meanwhile.
void noteStoreInUse(const std::filesystem::path& machineDir, std::ostream& err);

// Opens CONTROL.DAT on the current drive in kControlSlot and reads it; a missing or
// short file is an error rather than a record of zeros.
records::ControlRecord openControlFile(DiskRecordIo& io, platform::Disk& disk);

} // namespace vantro::tools
