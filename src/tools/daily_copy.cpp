/*
 * Takes at most one store copy per day before a run and then thins the older copies. Nothing comes
 * back when all went well or nothing was needed; otherwise a message for the operator, since every
 * exception is caught here and the run goes on.
 */
#include "tools/daily_copy.h"

#include "tools/copy_thinning.h"
#include "tools/store_copy.h"

#include <algorithm>
#include <stdexcept>

namespace vantro::tools {

std::optional<std::string> takeDailyCopy(const std::filesystem::path& machineDir,
                                         const platform::MachineConfig& config,
                                         std::chrono::year_month_day today) {
    const std::filesystem::path backups = machineDir / kBackupsFolder;
    const std::vector<StoreCopy> copies = listStoreCopies(backups);
    const bool taken = std::any_of(copies.begin(), copies.end(),
                                   [&](const StoreCopy& copy) { return copy.date == today; });
    // No copy when one already carries today's date, or when the machine directory lists no store
    // files to copy.
    if (taken || storeCopyFiles(machineDir).empty()) return std::nullopt;
    try {
        takeStoreCopy(machineDir, backups, today);
    } catch (const std::exception& e) {
        return std::string("backup: ") + e.what() + "; the run goes on without today's copy";
    }
    // Thinning runs only after today's copy was taken, and only when the machine configuration
    // gives a keep schedule.
    try {
        if (config.backupKeep) thinStoreCopies(machineDir, backups, today, *config.backupKeep);
    } catch (const std::exception& e) {
        return std::string("backup: the old copies were not thinned: ") + e.what();
    }
    return std::nullopt;
}

} // namespace vantro::tools
