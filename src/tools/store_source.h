#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A copy of an old installation that a store moves in from: the files of one directory,
// or a tree with a folder per diskette or drive, names in any case. Only read, never
// written.
namespace vantro::tools {

// A file of the copy: where it is (relative to the copy's folder) and its bytes.
struct SourceFile {
    std::filesystem::path path;
    std::string bytes;
};

// A file of the copy that is not brought, and why.
struct LeftOutFile {
    std::filesystem::path path;
    std::string reason;
};

struct StoreSource {
    SourceFile control;
    // The store's files by the name they have on the drive ("JOURNAL.DAT", "MASK1.DIF",
    // "rovena.pcl"), the year-to-date file apart.
    std::map<std::string, SourceFile> files;
    // SJYTDCAT.DAT beside CONTROL.DAT, and one found elsewhere: the archive diskette's,
    // kept only when it holds archived days that can follow a year-to-date set of four
    // records (or none).
    std::optional<SourceFile> yearToDate, archive;
    std::vector<LeftOutFile> leftOut;
};

// Finds the store's files in the copy whatever the case of their names. Throws
// std::runtime_error, with a listing of what was found, when the copy holds no control
// record, two different ones, or two different files of one name that the control
// record's folder does not decide between.
StoreSource readStoreSource(const std::filesystem::path& folder);

} // namespace vantro::tools
