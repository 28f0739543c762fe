#pragma once

#include <filesystem>
#include <string>

namespace vantro::tools {

// Where an installation keeps its files: a hard disk has everything on C; a
// diskette installation has the programs on A and the data on B.
struct StoreLayout {
    std::filesystem::path machineDir;
    bool diskette = false;

    char programDrive() const { return diskette ? 'A' : 'C'; }
    char dataDrive() const { return diskette ? 'B' : 'C'; }
    // Host path of a file on a drive.
    std::filesystem::path file(char drive, const std::string& name) const {
        return machineDir / std::string(1, drive) / name;
    }
    std::filesystem::path dataFile(const std::string& name) const {
        return file(dataDrive(), name);
    }
};

} // namespace vantro::tools
