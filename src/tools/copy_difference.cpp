/*
 * Compares a store copy folder with the machine directory file by file and words the result.
 * copyDifferences takes the union of the files listed under both trees, skips those whose bytes
 * match, and for record files present on both sides counts the fixed-length records that differ;
 * describe turns each FileDifference into one line. recordLengthOf decides which files count as
 * record files.
 */
#include "tools/copy_difference.h"

#include "platform/core/file_names.h"
#include "records/control_record.h"
#include "tools/record_table.h"
#include "tools/store_copy.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

namespace vantro::tools {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The open check comes after the read: a file that could not be opened reads as an empty
    // string and then throws here, so a missing file is never mistaken for an empty one.
    if (!in.is_open() || in.bad()) throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

std::size_t recordLengthOf(const fs::path& file) {
    const std::string name = file.filename().string();
    // CONTROL.DAT is matched by name, in any letter case, before the record tables are searched; a
    // name found in neither gives 0, which copyDifferences takes to mean the records are not
    // counted.
    if (platform::sameNameIgnoringCase(name, "CONTROL.DAT")) return records::kControlRecordLength;
    const RecordTable* table = findRecordTable(name);
    return table ? table->recordLength : 0;
}

std::int64_t differingRecords(const std::string& a, const std::string& b, std::size_t length) {
    const std::size_t longer = std::max(a.size(), b.size());
    std::int64_t differing = 0;
    // Steps through the longer file a whole record at a time; past the end of the shorter one its
    // slice is empty, so each record it lacks counts once. Example: sizes 10 and 25 with length 10
    // give slices at 0, 10 and 20, and at 20 an empty slice meets 5 bytes and counts, as does any
    // partial last record.
    for (std::size_t at = 0; at < longer; at += length)
        if (a.compare(std::min(at, a.size()), length, b, std::min(at, b.size()), length) != 0)
            ++differing;
    return differing;
}

} // namespace

std::vector<FileDifference> copyDifferences(const fs::path& copyFolder,
                                            const fs::path& machineDir) {
    // The set removes duplicates and orders the relative paths, so a file in both trees is
    // compared once and the differences come back in path order.
    std::set<fs::path> files;
    for (const fs::path& file : storeCopyFiles(copyFolder))
        files.insert(file);
    for (const fs::path& file : storeCopyFiles(machineDir))
        files.insert(file);
    std::vector<FileDifference> differences;
    for (const fs::path& file : files) {
        if (sameBytes(copyFolder / file, machineDir / file)) continue;
        FileDifference difference{
            file, fs::exists(copyFolder / file), fs::exists(machineDir / file), {}};
        const std::size_t length = recordLengthOf(file);
        // Records are counted only when both sides exist and the length is known; otherwise
        // records stays empty and describe reports just that the file differs.
        if (difference.inCopy && difference.inStore && length > 0)
            difference.records =
                differingRecords(readAll(copyFolder / file), readAll(machineDir / file), length);
        differences.push_back(difference);
    }
    return differences;
}

std::string describe(const FileDifference& difference) {
    const std::string file = difference.file.string();
    if (!difference.inCopy) return file + ": not in the copy";
    if (!difference.inStore) return file + ": not in the store now";
    if (!difference.records) return file + ": differs";
    const std::int64_t n = *difference.records;
    return file + ": " + std::to_string(n) + (n == 1 ? " record differs" : " records differ");
}

} // namespace vantro::tools
