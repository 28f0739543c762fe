#pragma once

#include <chrono>
#include <filesystem>
#include <vector>

namespace vantro::tools {

// Where a tool puts the files of a machine directory it is about to replace: one
// folder "backup-YYYYMMDD-HHMMSS" in the machine directory, made at the first file,
// with each file under the same relative path. A tool never deletes a store's data.
class BackupFolder {
  public:
    BackupFolder(std::filesystem::path machineDir, std::chrono::system_clock::time_point now);

    // Moves machineDir/relative into the folder; throws std::runtime_error when it cannot.
    void moveIn(const std::filesystem::path& relative);
    // Copies machineDir/relative into the folder and leaves it in place (for a tool
    // that then replaces it whole); throws std::runtime_error when it cannot.
    void copyIn(const std::filesystem::path& relative);

    // The files moved, relative to the machine directory, in the order they moved.
    const std::vector<std::filesystem::path>& moved() const { return moved_; }
    // The folder, relative to the machine directory; empty until a file has gone in.
    const std::filesystem::path& folder() const { return folder_; }

  private:
    // Where the file goes, the folder made; `ec` tells a failure.
    std::filesystem::path placeFor(const std::filesystem::path& relative, std::error_code& ec);

    std::filesystem::path machineDir_;
    std::chrono::system_clock::time_point now_;
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> moved_;
};

} // namespace vantro::tools
