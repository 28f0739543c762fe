#pragma once

#include "platform/pc/disk.h"

#include <string>
#include <vector>

namespace vantro::disk_full {

// What the full drive held back: "Drive C: is full. The change to C:JOURNAL.DAT"...,
// two lines; a general text when the run saw no write fail (NEVRIK started by name).
std::vector<std::string> fullDriveLines(const platform::Disk& disk);

// One line per drive A to C: its free space in bytes, or why it has none to tell.
std::vector<std::string> freeSpaceLines(const platform::Disk& disk);

} // namespace vantro::disk_full
