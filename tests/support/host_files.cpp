/*
 * Helps tests with host files. TempDir makes a unique directory with mkdtemp and removes its whole
 * tree when destroyed. The free functions write files, read them whole in binary mode, and gather
 * every regular file under a folder into a FileTree map of relative path to bytes. changedPaths
 * compares snapshots taken before and after a run path by path.
 */
#include "support/host_files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vantro::testsupport {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "vantro-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, which is why the pattern is a mutable string.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
}

TempDir::TempDir(TempDir&& other) noexcept : path_(std::move(other.path_)) {
    // Clearing the moved-from path keeps its destructor from removing the directory the new owner
    // now holds.
    other.path_.clear();
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failing removal from throwing out of the destructor.
    if (!path_.empty()) fs::remove_all(path_, ec);
}

fs::path TempDir::write(const fs::path& relative, std::string_view bytes) const {
    fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    writeFile(file, bytes);
    return file;
}

TempDir makeMachineDir(std::string_view machineConf) {
    TempDir dir;
    for (const char* drive : {"A", "B", "C"})
        fs::create_directory(dir.path() / drive);
    // An empty machineConf writes no machine.conf at all, rather than an empty file.
    if (!machineConf.empty()) dir.write("machine.conf", machineConf);
    return dir;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream state is checked only after the write, so a file that cannot be opened also ends
    // in this throw.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

FileTree readTree(const fs::path& folder) {
    FileTree files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder).string()] = readFile(entry.path());
    return files;
}

FileTree readDrives(const fs::path& machine) {
    FileTree files;
    for (const char* drive : {"A", "B", "C"}) {
        // A missing drive folder is skipped, because iterating over a folder that does not exist
        // would throw.
        if (!fs::is_directory(machine / drive)) continue;
        for (auto& [path, bytes] : readTree(machine / drive))
            files[(fs::path(drive) / path).string()] = std::move(bytes);
    }
    return files;
}

std::vector<std::string> changedPaths(const FileTree& before, const FileTree& after) {
    std::vector<std::string> paths;
    // Example: before {a:1, b:2} and after {b:3, c:4} gives a and b from the first loop, then c
    // from the second.
    for (const auto& [path, bytes] : before)
        if (!after.contains(path) || after.at(path) != bytes) paths.push_back(path);
    for (const auto& [path, bytes] : after)
        if (!before.contains(path)) paths.push_back(path);
    return paths;
}

} // namespace vantro::testsupport
