#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vantro::platform {

enum class PrinterState { Ready, Absent, NotReady, Busy, PaperOut, Timeout, Fault };
enum class DriveState { Ok, NotReady, Missing };

// Settings of the emulated PC, read from machine.conf in the machine directory.
struct MachineConfig {
    char currentDrive = 'C';
    PrinterState printer = PrinterState::Ready;
    std::string printerOutput = "LPT1.PRN";
    DriveState drives[3] = {DriveState::Ok, DriveState::Ok, DriveState::Ok};
    std::optional<std::int64_t> driveFree[3];

    DriveState driveState(char letter) const { return drives[letter - 'A']; }
    std::optional<std::int64_t> freeBytes(char letter) const { return driveFree[letter - 'A']; }
};

// Parses machine.conf text; throws std::runtime_error naming the line on a bad setting.
MachineConfig parseMachineConfig(const std::string& text);

// Reads DIR/machine.conf; a missing file gives the defaults.
MachineConfig loadMachineConfig(const std::filesystem::path& machineDir);

} // namespace vantro::platform
