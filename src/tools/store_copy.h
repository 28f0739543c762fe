#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Copies of a store's files, one folder each in backups/ of the machine directory
// (or a folder of the operator's choice): "YYYY-MM-DD" named for the store's date, and
// "YYYY-MM-DD-2", "-3", ... for later copies of the same day. Each holds the record
// files, the year-to-date file and its archive, the template and the manual under
// their own names and drive folders ("C/JOURNAL.DAT"), as plain bytes.
namespace vantro::tools {

inline constexpr const char* kBackupsFolder = "backups";

struct StoreCopy {
    std::string name; // the folder's name
    std::chrono::year_month_day date;
    int sequence = 1; // 1 for the day's first copy
    std::filesystem::path folder;
};

// The whole copies in the folder, oldest first; a copy being written (or one whose
// writing was cut short) is not among them.
std::vector<StoreCopy> listStoreCopies(const std::filesystem::path& backups);

// The files of the store a copy holds, relative to the machine directory, by the
// names found on the drives.
std::vector<std::filesystem::path> storeCopyFiles(const std::filesystem::path& machineDir);

// "YYYY-MM-DD" from the PC's "MM-DD-YYYY"; nothing for another text.
std::optional<std::chrono::year_month_day> storeDate(const std::string& pcDate);
std::string copyName(std::chrono::year_month_day date);
// The store's date by its own clock; throws std::runtime_error when it has none.
std::chrono::year_month_day storeToday(const std::filesystem::path& machineDir);

struct CopyTaken {
    std::string name;
    std::vector<std::filesystem::path> written; // copied anew
    std::vector<std::filesystem::path> linked;  // unchanged since the newest copy
    std::uintmax_t bytesWritten = 0;
};

// Takes a copy of the store into a new folder of `backups` for the date. Files the
// newest earlier copy holds with the same bytes become hard links to it, so they cost
// no space. The copy is written under a temporary name and renamed when whole; when
// it cannot be taken (a full disk) nothing of it is left and std::runtime_error tells
// why. The store is only read.
CopyTaken takeStoreCopy(const std::filesystem::path& machineDir,
                        const std::filesystem::path& backups, std::chrono::year_month_day date);

// Makes sure what was written to the file, or the names in the folder, reached the
// disk; throws std::runtime_error when it cannot.
void syncFile(const std::filesystem::path& file);
void syncFolder(const std::filesystem::path& folder);

// True when the two files hold the same bytes; a missing file equals only a missing
// one. Hard links to one file are equal without reading them.
bool sameBytes(const std::filesystem::path& a, const std::filesystem::path& b);

} // namespace vantro::tools
