#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace vantro::tools {

// A store's own files, as the suite names them: the control record, the record files,
// the year-to-date file (and its archive), the spreadsheet template and the manual.
inline constexpr std::array<std::string_view, 9> kStoreFileNames = {
    "CONTROL.DAT",  "JOURNAL.DAT",  "CUSTFILE.DAT", "SUBINV.DAT", "INVENTRY.DAT",
    "FILEKEYS.DAT", "SJYTDCAT.DAT", "MASK1.DIF",    "rovena.pcl"};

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
