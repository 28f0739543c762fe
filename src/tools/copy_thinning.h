#pragma once

#include "platform/core/machine_config.h"
#include "tools/store_copy.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace vantro::tools {

// Which copies the schedule keeps on the day `today`, one flag per copy (oldest
// first): every copy of the last `days` days (and any dated after today), then the
// last copy of each week (weeks counted from a fixed Monday) for `weeks` weeks, then
// the last copy of each of `months` calendar months before those.
std::vector<bool> scheduledCopies(const std::vector<StoreCopy>& copies,
                                  std::chrono::year_month_day today,
                                  const platform::BackupKeep& keep);

// Removes the copies of `backups` that the schedule no longer keeps, but never the
// newest copy, nor for any file the newest copy that holds it otherwise than the
// store holds it now (so every file can always go back one step). Returns the names
// of the copies removed.
std::vector<std::string> thinStoreCopies(const std::filesystem::path& machineDir,
                                         const std::filesystem::path& backups,
                                         std::chrono::year_month_day today,
                                         const platform::BackupKeep& keep);

} // namespace vantro::tools
