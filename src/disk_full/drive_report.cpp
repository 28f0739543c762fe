/*
 * Builds the text lines of the disk-full screen from the platform disk. One part names the refused
 * write from the disk's last disk-full record; the other gives the free space of drives A to C
 * through a comma edit mask. Both functions only read from the disk.
 */
#include "disk_full/drive_report.h"

#include "common/edit_mask.h"

namespace vantro::disk_full {
namespace {

// Room for the largest drive a host may have, in whole bytes with commas.
constexpr const char* kBytesMask = "###,###,###,###,### bytes";

// The byte count is passed to the mask as a double, so it prints in comma-separated groups of
// three digits followed by "bytes".
std::string bytesText(std::int64_t bytes) {
    std::string text;
    common::EditMask(kBytesMask).formatNumber(static_cast<double>(bytes),
                                              common::Precision::Double, text);
    return text;
}

} // namespace

std::vector<std::string> fullDriveLines(const platform::Disk& disk) {
    const auto& full = disk.lastDiskFull();
    // With no recorded disk-full event the screen still gets two lines, just without a drive or
    // file name.
    if (!full) return {"A write found its disk full and was not made;", "nothing else was lost."};
    return {"Drive " + std::string(1, full->drive) + ": is full. The change to " + full->name +
                " was not made;",
            "nothing else was lost."};
}

std::vector<std::string> freeSpaceLines(const platform::Disk& disk) {
    std::vector<std::string> lines;
    for (char drive : {'A', 'B', 'C'}) {
        const platform::Result<std::int64_t> free = disk.freeSpace(drive);
        // A failed free-space query shows "not ready" instead of a number, so there are always
        // exactly three lines, one for each of A, B and C.
        lines.push_back("  " + std::string(1, drive) + ":  " +
                        (free.ok() ? bytesText(free.value) : std::string("not ready")));
    }
    return lines;
}

} // namespace vantro::disk_full
