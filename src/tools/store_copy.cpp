/*
 * Takes dated copies of a store's files into a backups folder and lists the whole ones.
 * takeStoreCopy first clears folders left by cut-short runs, then lists the earlier copies so the
 * newest can be reused, picks a free name with freeName, and writes every file storeCopyFiles
 * finds into a temporary folder. Unchanged files become hard links and the rest are copied and
 * synced. Only after the files, the drive folders and the temporary folder are synced is it
 * renamed to its final name, so listStoreCopies, which accepts only names parseCopyName reads,
 * never sees a partial copy.
 */
#include "tools/store_copy.h"

#include "platform/core/file_names.h"
#include "platform/pc/clock.h"
#include "tools/store_layout.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vantro::tools {
namespace {

namespace fs = std::filesystem;

// Marks a copy still being written; parseCopyName refuses such names because their fifth character
// is no '-', so listStoreCopies never returns them.
constexpr const char* kPartialPrefix = ".partial-";
// Drive folders of the machine directory, in the order their files are listed and synced.
constexpr char kDrives[] = {'A', 'B', 'C'};

// The whole text as a decimal int, or nothing; trailing characters such as the 'x' of '12x' make
// it nothing, as does empty text.
std::optional<int> number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return {};
    return value;
}

// "YYYY-MM-DD" or "YYYY-MM-DD-N" (N from 2).
std::optional<StoreCopy> parseCopyName(const std::string& name) {
    // Positions 4 and 7 hold the dashes; anything shorter than ten characters cannot hold a date.
    if (name.size() < 10 || name[4] != '-' || name[7] != '-') return std::nullopt;
    const auto year = number(std::string_view(name).substr(0, 4));
    const auto month = number(std::string_view(name).substr(5, 2));
    const auto day = number(std::string_view(name).substr(8, 2));
    if (!year || !month || !day) return std::nullopt;
    StoreCopy copy{name,
                   std::chrono::year_month_day{std::chrono::year(*year),
                                               std::chrono::month(static_cast<unsigned>(*month)),
                                               std::chrono::day(static_cast<unsigned>(*day))},
                   1,
                   {}};
    // Refuses dates the calendar lacks, such as month 13 or the 30th of February.
    if (!copy.date.ok()) return std::nullopt;
    // A suffix must be '-' and then a number of at least 2: 'YYYY-MM-DD-3' gives sequence 3, while
    // '-1', '-0' or a suffix without the dash makes no copy name.
    if (name.size() > 10) {
        const auto sequence =
            name[10] == '-' ? number(std::string_view(name).substr(11)) : std::nullopt;
        if (!sequence || *sequence < 2) return std::nullopt;
        copy.sequence = *sequence;
    }
    return copy;
}

void removePartial(const fs::path& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
}

// Earlier copies cut short (a run killed while it took one) are no copies: they go.
void removeCutShortCopies(const fs::path& backups) {
    // An unreadable backups folder leaves the error code set and the loop runs no times, so
    // nothing is removed and no error is raised.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(backups, ec))
        if (entry.path().filename().string().starts_with(kPartialPrefix))
            removePartial(entry.path());
}

std::string freeName(const fs::path& backups, std::chrono::year_month_day date) {
    const std::string base = copyName(date);
    std::string name = base;
    std::error_code ec;
    // Tries the bare date first, then '-2', '-3' and so on until a name is not taken; an error
    // from exists stops the search with an exception rather than risking a name in use.
    for (int n = 2; fs::exists(backups / name, ec) || ec; ++n) {
        if (ec) throw std::runtime_error("cannot read " + backups.string() + ": " + ec.message());
        name = base + "-" + std::to_string(n);
    }
    return name;
}

void syncPath(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    // errno is saved before close, which could change it, so the message tells of the open or
    // fsync failure.
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (!synced)
        throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(error));
}

} // namespace

void syncFile(const fs::path& file) {
    syncPath(file, O_RDONLY);
}

void syncFolder(const fs::path& folder) {
    syncPath(folder, O_RDONLY | O_DIRECTORY);
}

// Takes positions 0-1 as month, 3-4 as day and 6-9 as year, without checking the separators, and
// rebuilds them as a ten-character copy name so parseCopyName does the number and calendar checks;
// no sequence can appear.
std::optional<std::chrono::year_month_day> storeDate(const std::string& pcDate) {
    if (pcDate.size() != 10) return std::nullopt;
    const auto copy =
        parseCopyName(pcDate.substr(6, 4) + "-" + pcDate.substr(0, 2) + "-" + pcDate.substr(3, 2));
    if (!copy) return std::nullopt;
    return copy->date;
}

std::string copyName(std::chrono::year_month_day date) {
    // Sixteen bytes hold the ten characters of a four-digit year's name and its terminator.
    char name[16];
    std::snprintf(name, sizeof name, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return name;
}

std::chrono::year_month_day storeToday(const fs::path& machineDir) {
    const auto today = storeDate(platform::Clock(machineDir).dateText());
    if (!today) throw std::runtime_error("the store's clock gives no date");
    return *today;
}

// Only directories whose names parse as copy names count; an unreadable folder gives an empty
// list. Sorting by date and then sequence puts the newest copy last, which takeStoreCopy relies
// on.
std::vector<StoreCopy> listStoreCopies(const fs::path& backups) {
    std::vector<StoreCopy> copies;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(backups, ec)) {
        auto copy = parseCopyName(entry.path().filename().string());
        if (copy && entry.is_directory(ec)) {
            copy->folder = entry.path();
            copies.push_back(*copy);
        }
    }
    std::sort(copies.begin(), copies.end(), [](const StoreCopy& a, const StoreCopy& b) {
        return a.date != b.date ? a.date < b.date : a.sequence < b.sequence;
    });
    return copies;
}

// Paths come out as the drive letter and then the name as spelled on disk, such as
// 'C/journal.dat'; a missing drive folder adds nothing. Each drive's files are sorted, the drives
// taken in A, B, C order.
std::vector<fs::path> storeCopyFiles(const fs::path& machineDir) {
    std::vector<fs::path> files;
    for (char drive : kDrives) {
        const fs::path folder = machineDir / std::string(1, drive);
        std::error_code ec;
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            const std::string name = entry.path().filename().string();
            const bool storeFile = std::any_of(
                kStoreFileNames.begin(), kStoreFileNames.end(), [&](std::string_view wanted) {
                    return platform::sameNameIgnoringCase(name, wanted);
                });
            if (storeFile && entry.is_regular_file(ec))
                found.push_back(fs::path(std::string(1, drive)) / name);
        }
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

// Decides in steps: existence, then identity (same device and inode), then size, and only then
// reads both files.
bool sameBytes(const fs::path& a, const fs::path& b) {
    struct stat first {
    }, second{};
    const bool haveFirst = ::stat(a.c_str(), &first) == 0;
    const bool haveSecond = ::stat(b.c_str(), &second) == 0;
    if (!haveFirst || !haveSecond) return haveFirst == haveSecond;
    if (first.st_dev == second.st_dev && first.st_ino == second.st_ino) return true;
    if (first.st_size != second.st_size) return false;
    std::FILE* one = std::fopen(a.c_str(), "rb");
    std::FILE* two = std::fopen(b.c_str(), "rb");
    // A file that exists but cannot be opened makes the answer false.
    bool same = one && two;
    // Reads both files in 64 KiB blocks; the loop ends at the first mismatch, at a read error, or
    // when the first file gives no more bytes, which with equal sizes is the end of both.
    std::array<char, 1 << 16> x{}, y{};
    while (same) {
        const std::size_t n = std::fread(x.data(), 1, x.size(), one);
        const std::size_t m = std::fread(y.data(), 1, y.size(), two);
        same = n == m && std::memcmp(x.data(), y.data(), n) == 0 && !std::ferror(one) &&
               !std::ferror(two);
        if (n == 0) break;
    }
    if (one) std::fclose(one);
    if (two) std::fclose(two);
    return same;
}

CopyTaken takeStoreCopy(const fs::path& machineDir, const fs::path& backups,
                        std::chrono::year_month_day date) {
    std::error_code ec;
    fs::create_directories(backups, ec);
    if (ec) throw std::runtime_error("cannot make " + backups.string() + ": " + ec.message());
    // Cleared before listing, so leftovers of a killed run are neither linked to nor kept.
    removeCutShortCopies(backups);
    // Listed before the new name is taken, so the newest earlier copy is the one links may point
    // to.
    const std::vector<StoreCopy> earlier = listStoreCopies(backups);
    CopyTaken taken;
    taken.name = freeName(backups, date);
    // The process id in the temporary name keeps two runs for the same date from writing into one
    // folder.
    const fs::path partial =
        backups / (kPartialPrefix + taken.name + "-" + std::to_string(::getpid()));
    try {
        for (const fs::path& file : storeCopyFiles(machineDir)) {
            const fs::path target = partial / file;
            fs::create_directories(target.parent_path());
            const fs::path source = machineDir / file;
            // Only the newest copy is compared; a file that matches an older copy but differs from
            // the newest is copied anew.
            if (!earlier.empty() && sameBytes(source, earlier.back().folder / file)) {
                fs::create_hard_link(earlier.back().folder / file, target, ec);
                if (!ec) {
                    taken.linked.push_back(file);
                    continue;
                }
                ec.clear(); // another file system, or too many links: a copy of its own
            }
            // copy_file and create_directories throw on failure, and the catch below removes the
            // partial folder. Each copied file is synced before it is counted as written.
            fs::copy_file(source, target);
            syncFile(target);
            taken.written.push_back(file);
            // Counts only copied bytes; linked files add nothing.
            taken.bytesWritten += fs::file_size(target);
        }
        // Each drive folder's entries reach the disk before the copy's own folder is synced.
        for (char drive : kDrives)
            if (fs::exists(partial / std::string(1, drive)))
                syncFolder(partial / std::string(1, drive));
        // Made here in case the store has no files at all, so an empty copy still has a folder to
        // sync and rename.
        fs::create_directories(partial);
        syncFolder(partial);
        // The rename makes the copy appear under its final name at once; before it, only the
        // temporary name exists.
        fs::rename(partial, backups / taken.name);
    } catch (const std::exception& e) {
        // Any failure, filesystem_error included, leaves nothing of the copy and is reported as
        // runtime_error naming the backups folder.
        removePartial(partial);
        throw std::runtime_error("no copy of the store taken in " + backups.string() + ": " +
                                 e.what());
    }
    // The copy is whole under its name already; a failure to sync its folder's entry
    // costs at most the copy itself after a power cut, never the store.
    try {
        syncFolder(backups);
    } catch (const std::runtime_error&) {
    }
    return taken;
}

} // namespace vantro::tools
