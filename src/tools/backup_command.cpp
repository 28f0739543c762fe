/*
 * Runs vantro backup: reads the options, checks the machine directory, takes the store lock, then
 * copies the store with takeStoreCopy into the chosen folder and reports each file. Copies in the
 * default folder are then thinned by the configured keep rule; a copy taken with --to is never
 * thinned.
 */
#include "tools/backup_command.h"

#include "platform/core/machine_config.h"
#include "platform/core/store_lock.h"
#include "tools/arguments.h"
#include "tools/copy_thinning.h"
#include "tools/store_copy.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace vantro::tools {
namespace {

struct BackupOptions {
    std::filesystem::path machineDir = "store";
    std::optional<std::filesystem::path> to;
};

constexpr OptionSpec kOptions[] = {
    {"--machine", "DIR", "the machine directory (default store)"},
    {"--to", "FOLDER", "the folder that receives the copy (default DIR/backups)"},
};

BackupOptions parseOptions(const std::vector<std::string>& args) {
    const Arguments arguments = readArguments(args, kBackupCommand);
    if (!arguments.operands().empty())
        throw UsageError("unexpected argument " + arguments.operands().front());
    BackupOptions options;
    if (auto machineDir = arguments.value("--machine")) options.machineDir = *machineDir;
    if (auto to = arguments.value("--to")) options.to = *to;
    return options;
}

} // namespace

const CommandSpec kBackupCommand{
    .name = "backup",
    .summary = "Takes a copy of the store's record files now, into DIR/backups or FOLDER.",
    .options = kOptions,
};

int runBackupCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return runGuarded(kBackupCommand, err, [&] {
        const BackupOptions options = parseOptions(args);
        std::error_code ec;
        // With an error code, is_directory returns false on failure, so an unreadable path gets
        // the same message as a missing one.
        if (!std::filesystem::is_directory(options.machineDir, ec))
            throw std::runtime_error("no machine directory " + options.machineDir.string());
        // No program changes the store while it is copied, so the copy is one state.
        const auto lock = platform::StoreLock::acquire(options.machineDir, "vantro backup");
        // The configuration is read only after the lock is taken, and the lock is held until the
        // lambda returns, through the thinning.
        const platform::MachineConfig config = platform::loadMachineConfig(options.machineDir);
        // An empty list stops here, before any copy is taken.
        if (storeCopyFiles(options.machineDir).empty())
            throw std::runtime_error(options.machineDir.string() + " holds no files of a store");
        const auto today = storeToday(options.machineDir);
        const std::filesystem::path backups =
            options.to ? *options.to : options.machineDir / kBackupsFolder;
        const CopyTaken taken = takeStoreCopy(options.machineDir, backups, today);
        for (const auto& file : taken.written)
            out << "copied " << file.string() << "\n";
        for (const auto& file : taken.linked)
            out << "unchanged " << file.string() << " (a link to the copy before)\n";
        // Example: one file of 12 bytes written and 3 linked prints "1 file copied (12 bytes), 3
        // unchanged".
        out << "copy " << taken.name << " taken in " << backups.string() << ": "
            << taken.written.size() << (taken.written.size() == 1 ? " file" : " files")
            << " copied (" << taken.bytesWritten << " bytes), " << taken.linked.size()
            << " unchanged\n";
        // Thinning needs a configured keep value and the default folder; with --to the given
        // folder is left as it is.
        if (!options.to && config.backupKeep)
            for (const std::string& name :
                 thinStoreCopies(options.machineDir, backups, today, *config.backupKeep))
                out << "removed the old copy " << name << "\n";
        return kExitDone;
    });
}

} // namespace vantro::tools
