#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Files of the host that tests make, read and compare.
namespace vantro::testsupport {

// A fresh directory under the system's temporary folder, removed with its contents.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(TempDir&& other) noexcept;
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    TempDir& operator=(TempDir&&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `bytes` to a file under the directory, making its folders; returns its path.
    std::filesystem::path write(const std::filesystem::path& relative,
                                std::string_view bytes) const;

  private:
    std::filesystem::path path_;
};

// A machine directory: empty drives A, B and C, and machine.conf when given.
TempDir makeMachineDir(std::string_view machineConf = {});

// The whole file as bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& file);
// Replaces the file with `bytes`; throws when they cannot be written.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

// The files under a folder and its subfolders, by their paths relative to it, with their
// bytes: a snapshot to tell what a run changed.
using FileTree = std::map<std::string, std::string>;
FileTree readTree(const std::filesystem::path& folder);
// The files of drives A, B and C of a machine directory, by paths such as "C/JOURNAL.DAT".
FileTree readDrives(const std::filesystem::path& machine);
// The paths whose bytes differ, or which only one of the trees holds.
std::vector<std::string> changedPaths(const FileTree& before, const FileTree& after);

} // namespace vantro::testsupport
