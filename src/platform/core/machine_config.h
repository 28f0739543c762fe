#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vantro::platform {

enum class PrinterState { Ready, Absent, NotReady, Busy, PaperOut, Timeout, Fault };
enum class DriveState { Ok, NotReady, Missing };

// Which of the store's daily copies thinning keeps: every day of the last `days` days,
// then one a week for `weeks` weeks, then one a month for `months` months.
struct BackupKeep {
    int days = 14;
    int weeks = 8;
    int months = 12;
};

// Settings of the emulated PC, read from machine.conf in the machine directory.
struct MachineConfig {
    char currentDrive = 'C';
    PrinterState printer = PrinterState::Ready;
    std::string printerOutput = "LPT1.PRN";
    DriveState drives[3] = {DriveState::Ok, DriveState::Ok, DriveState::Ok};
    std::optional<std::int64_t> driveFree[3];
    // Nothing when thinning is off: every copy is kept.
    std::optional<BackupKeep> backupKeep = BackupKeep{};

    DriveState driveState(char letter) const { return drives[letter - 'A']; }
    std::optional<std::int64_t> freeBytes(char letter) const { return driveFree[letter - 'A']; }
};

// Parses machine.conf text; throws std::runtime_error naming the line on a bad setting.
MachineConfig parseMachineConfig(const std::string& text);

// Reads DIR/machine.conf; a missing file gives the defaults.
MachineConfig loadMachineConfig(const std::filesystem::path& machineDir);

} // namespace vantro::platform
