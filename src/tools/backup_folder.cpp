/*
 * Moves or copies files of a machine directory into one timestamped backup folder inside it,
 * keeping each file's relative path. The folder name is picked on the first moveIn or copyIn and
 * reused for the object's lifetime; both calls go through placeFor and throw with the system's
 * message on failure.
 */
#include "tools/backup_folder.h"

#include <ctime>
#include <stdexcept>
#include <string>

namespace vantro::tools {
namespace {

std::string folderName(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    char name[32];
    // The name is 22 characters, so the 32-byte buffer holds it with its terminator.
    std::strftime(name, sizeof name, "backup-%Y%m%d-%H%M%S", &local);
    return name;
}

} // namespace

BackupFolder::BackupFolder(std::filesystem::path machineDir,
                           std::chrono::system_clock::time_point now)
    : machineDir_(std::move(machineDir)), now_(now) {}

std::filesystem::path BackupFolder::placeFor(const std::filesystem::path& relative,
                                             std::error_code& ec) {
    if (folder_.empty()) {
        // A second backup in the same second gets a folder of its own.
        const std::string name = folderName(now_);
        folder_ = name;
        // Tries name, then name-2, name-3 and so on until none exists; an error from exists ends
        // the loop with ec set.
        for (int n = 2; std::filesystem::exists(machineDir_ / folder_, ec); ++n)
            folder_ = name + "-" + std::to_string(n);
    }
    const std::filesystem::path target = machineDir_ / folder_ / relative;
    std::filesystem::create_directories(target.parent_path(), ec);
    return target;
}

void BackupFolder::moveIn(const std::filesystem::path& relative) {
    std::error_code ec;
    const std::filesystem::path target = placeFor(relative, ec);
    if (!ec) std::filesystem::rename(machineDir_ / relative, target, ec);
    if (ec) {
        throw std::runtime_error("cannot move " + relative.string() + " to " +
                                 (folder_ / relative).string() + ": " + ec.message());
    }
    // Only moves are recorded; copyIn leaves moved_ unchanged.
    moved_.push_back(relative);
}

void BackupFolder::copyIn(const std::filesystem::path& relative) {
    std::error_code ec;
    const std::filesystem::path target = placeFor(relative, ec);
    // copy_file with default options fails when the target already exists.
    if (!ec) std::filesystem::copy_file(machineDir_ / relative, target, ec);
    if (ec) {
        throw std::runtime_error("cannot copy " + relative.string() + " to " +
                                 (folder_ / relative).string() + ": " + ec.message());
    }
}

} // namespace vantro::tools
