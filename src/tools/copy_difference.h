#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vantro::tools {

// How one file of a copy differs from the store's file of the same place.
struct FileDifference {
    std::filesystem::path file; // relative to the machine directory
    bool inCopy = true;
    bool inStore = true;
    // Records that differ (a record one of them lacks counts), for record files.
    std::optional<std::int64_t> records;
};

// The files in which the copy and the store differ, the store's files the copy lacks
// included; nothing when they are the same.
std::vector<FileDifference> copyDifferences(const std::filesystem::path& copyFolder,
                                            const std::filesystem::path& machineDir);

// "C/JOURNAL.DAT: 3 records differ", "C/SJYTDCAT.DAT: not in the copy", ...
std::string describe(const FileDifference& difference);

} // namespace vantro::tools
