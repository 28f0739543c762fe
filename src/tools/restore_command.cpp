/*
 * Implements vantro restore. It either lists every copy in the backups folder with how each
 * differs from the store, or, under the store lock, puts back files from one copy. A restore first
 * finds the copy by its exact name and narrows copyDifferences to any named files. It then splits
 * them into files the copy holds and files it lacks, and refuses a copy the check finds damaged
 * unless --force is given. Next it takes a fresh copy of the current store so the restore can be
 * undone. Only then does it stage and rename the copy's files into place.
 */
#include "tools/restore_command.h"

#include "platform/core/file_names.h"
#include "platform/core/machine_config.h"
#include "platform/core/store_lock.h"
#include "platform/pc/disk.h"
#include "tools/check_command.h"
#include "tools/copy_difference.h"
#include "tools/record_transfer.h"
#include "tools/store_copy.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <unistd.h>

namespace vantro::tools {
namespace {

namespace fs = std::filesystem;

// date is the first operand and files are the operands after it. parseOptions accepts exactly one
// of list and date.
struct RestoreOptions {
    fs::path machineDir = "store";
    bool list = false;
    bool force = false;
    std::optional<std::string> date;
    std::vector<std::string> files;
};

constexpr OptionSpec kOptions[] = {
    {"--machine", "DIR", "the machine directory (default store)"},
    {"--list", "", "lists the copies and how each differs from the store now"},
    {"--force", "", "restores from a copy that the check finds damaged"},
};

RestoreOptions parseOptions(const std::vector<std::string>& args) {
    const Arguments arguments = readArguments(args, kRestoreCommand);
    RestoreOptions options;
    if (auto machineDir = arguments.value("--machine")) options.machineDir = *machineDir;
    options.list = arguments.has("--list");
    options.force = arguments.has("--force");
    const std::vector<std::string>& operands = arguments.operands();
    if (!operands.empty()) {
        options.date = operands.front();
        options.files.assign(operands.begin() + 1, operands.end());
    }
    // This rejects both an empty command line and --list together with a date operand, since in
    // each case list equals whether a date is present.
    if (options.list == options.date.has_value())
        throw UsageError("give --list or the date of a copy");
    return options;
}

// Each copy gets one line: its name, then its differences joined by "; ", or a note that it
// matches the store. With no copies, a single line names the backups folder.
void list(const fs::path& machineDir, const std::vector<StoreCopy>& copies, std::ostream& out) {
    if (copies.empty()) out << "no copies in " << (machineDir / kBackupsFolder).string() << "\n";
    for (const StoreCopy& copy : copies) {
        const std::vector<FileDifference> differences = copyDifferences(copy.folder, machineDir);
        out << copy.name;
        if (differences.empty()) out << "  the same as the store now";
        for (std::size_t i = 0; i < differences.size(); ++i)
            out << (i == 0 ? "  " : "; ") << describe(differences[i]);
        out << "\n";
    }
}

const StoreCopy& findCopy(const std::vector<StoreCopy>& copies, const std::string& name) {
    const auto it = std::find_if(copies.begin(), copies.end(),
                                 [&](const StoreCopy& copy) { return copy.name == name; });
    // Names are compared exactly, case included. When nothing matches, the error lists every copy
    // name, or says there are none.
    if (it != copies.end()) return *it;
    std::string names;
    for (const StoreCopy& copy : copies)
        names += " " + copy.name;
    throw std::runtime_error("no copy " + name + " (the copies are" +
                             (names.empty() ? std::string(" none") : names) + ")");
}

// The differences that the named files (by name or drive/name, any case) select.
std::vector<FileDifference> chosen(const std::vector<FileDifference>& differences,
                                   const std::vector<std::string>& files,
                                   const fs::path& copyFolder) {
    // With no FILE operands every difference is kept, including files the copy lacks, so restore
    // can report them as kept.
    if (files.empty()) return differences;
    std::vector<FileDifference> picked;
    const std::vector<fs::path> inCopy = storeCopyFiles(copyFolder);
    for (const std::string& name : files) {
        const auto matches = [&](const fs::path& file) {
            return platform::sameNameIgnoringCase(file.filename().string(), name) ||
                   platform::sameNameIgnoringCase(file.string(), name);
        };
        // Each name must match a file the copy holds, by bare file name or by full relative path.
        // A name found only in the store stops the restore instead of selecting nothing.
        if (std::none_of(inCopy.begin(), inCopy.end(), matches))
            throw std::runtime_error("the copy holds no " + name);
        // Only differences the copy holds are picked. A file that two of the given names both
        // match is added once.
        for (const FileDifference& difference : differences)
            if (difference.inCopy && matches(difference.file) &&
                std::none_of(picked.begin(), picked.end(),
                             [&](const FileDifference& p) { return p.file == difference.file; }))
                picked.push_back(difference);
    }
    return picked;
}

// The copy is checked as the store it was, with the store's settings.
void refuseDamaged(const StoreCopy& copy, const platform::MachineConfig& config, bool force,
                   std::ostream& out) {
    // The copy folder is opened as a machine directory, using the live store's settings rather
    // than any settings of its own.
    platform::Disk disk(copy.folder, config);
    check::Store store;
    const check::Findings findings = checkStore(disk, store);
    if (findings.empty()) return;
    findings.print(out);
    // This runs before the undo copy is taken and before any file moves. Without --force, a
    // damaged copy leaves the store and the backups folder exactly as they were.
    if (!force)
        throw std::runtime_error("the copy " + copy.name + " is damaged (" +
                                 std::to_string(findings.all().size()) +
                                 " findings); vantro restore --force puts it back anyway");
    out << "restoring the damaged copy " << copy.name << " as asked (--force)\n";
}

// Every file is first written whole beside its place, then all are renamed into
// place: a full disk stops the restore before the store changes. A rename that fails
// part way (or a crash between renames) leaves a mix, which `undo` puts back.
void putBack(const fs::path& machineDir, const fs::path& copyFolder,
             const std::vector<FileDifference>& files, const std::string& undo) {
    // The process id keeps the staged names of separate restores apart, and apart from the real
    // file names.
    const std::string suffix = ".restore-" + std::to_string(::getpid());
    std::vector<fs::path> staged;
    try {
        for (const FileDifference& difference : files) {
            const fs::path temporary = machineDir / (difference.file.string() + suffix);
            fs::create_directories(temporary.parent_path());
            // With default options copy_file fails when the target already exists, so a leftover
            // staged file with the same suffix aborts staging.
            fs::copy_file(copyFolder / difference.file, temporary);
            staged.push_back(temporary);
            syncFile(temporary);
        }
    } catch (const std::exception& e) {
        for (const fs::path& temporary : staged) {
            std::error_code ec;
            fs::remove(temporary, ec);
        }
        throw std::runtime_error(std::string("nothing restored: ") + e.what());
    }
    // staged[i] belongs to files[i], because staging pushed one path per file in the same order
    // and completed for every file.
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::error_code ec;
        fs::rename(staged[i], machineDir / files[i].file, ec);
        if (!ec) continue;
        std::string left;
        // The files listed are those from the failed one onward, still sitting beside their
        // places. For example, a failure at i = 1 of 3 lists staged[1] and staged[2] and reports 1
        // of 3 files done.
        for (std::size_t j = i; j < files.size(); ++j)
            left += " " + staged[j].string();
        throw std::runtime_error("restore stopped at " + files[i].file.string() + " (" +
                                 ec.message() + ") after " + std::to_string(i) + " of " +
                                 std::to_string(files.size()) +
                                 " files; the copies not yet in place are" + left + "; " + undo +
                                 " puts the store back as it was");
    }
    // Folders are synced only after every rename has succeeded. A folder holding several restored
    // files is synced once for each of them.
    for (const FileDifference& difference : files)
        syncFolder((machineDir / difference.file).parent_path());
}

int restore(const RestoreOptions& options, const std::vector<StoreCopy>& copies,
            std::ostream& out) {
    // options.date is always set here, because parseOptions refuses a run that has neither --list
    // nor a date.
    const StoreCopy copy = findCopy(copies, *options.date);
    // Loaded up front so that refuseDamaged can check the copy with the store's settings.
    const platform::MachineConfig config = platform::loadMachineConfig(options.machineDir);
    std::vector<FileDifference> differences =
        chosen(copyDifferences(copy.folder, options.machineDir), options.files, copy.folder);
    std::vector<FileDifference> replaced, kept;
    // Files the copy lacks are never deleted from the store; they are only reported as kept.
    for (const FileDifference& difference : differences)
        (difference.inCopy ? replaced : kept).push_back(difference);
    if (replaced.empty()) {
        out << "the store already holds what " << copy.name << " holds; nothing restored\n";
        return 0;
    }
    refuseDamaged(copy, config, options.force, out);
    const fs::path backups = options.machineDir / kBackupsFolder;
    // Taken after the damage check and before putBack, so its name can be given in putBack's
    // failure message as the way to undo.
    const CopyTaken before =
        takeStoreCopy(options.machineDir, backups, storeToday(options.machineDir));
    out << "the store as it was is the copy " << before.name << " (vantro restore " << before.name
        << " undoes this restore)\n";
    putBack(options.machineDir, copy.folder, replaced, "vantro restore " + before.name);
    for (const FileDifference& difference : replaced)
        out << "restored " << difference.file.string() << " from " << copy.name
            << (difference.records ? " (" + std::to_string(*difference.records) + " records)"
                                   : std::string())
            << "\n";
    for (const FileDifference& difference : kept)
        out << "kept " << difference.file.string() << ": the copy " << copy.name << " has none\n";
    return 0;
}

} // namespace

const CommandSpec kRestoreCommand{
    .name = "restore",
    .operands = "--list | DATE [FILE...]",
    .summary = "Lists the store's copies, or puts back the store (or FILEs) as copy DATE holds it.",
    .options = kOptions,
};

int runRestoreCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return runGuarded(kRestoreCommand, err, [&] {
        const RestoreOptions options = parseOptions(args);
        std::error_code ec;
        // Both modes need the directory, so a wrong --machine is reported before any listing or
        // locking.
        if (!fs::is_directory(options.machineDir, ec))
            throw std::runtime_error("no machine directory " + options.machineDir.string());
        const fs::path backups = options.machineDir / kBackupsFolder;
        if (options.list) {
            // Listing only reads, so it takes no lock and only notes when a writer holds the
            // store.
            noteStoreInUse(options.machineDir, err);
            list(options.machineDir, listStoreCopies(backups), out);
            return kExitDone;
        }
        // lock lives until the lambda returns, so it covers the whole restore, including the undo
        // copy.
        const auto lock = platform::StoreLock::acquire(options.machineDir, "vantro restore");
        return restore(options, listStoreCopies(backups), out);
    });
}

} // namespace vantro::tools
