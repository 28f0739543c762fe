/*
 * Runs vantro check: parses the options, reads and checks the store through checkStore, prints the
 * findings and a summary, and with --repair mends them under the store lock. A repair completes an
 * unfinished change first, checks again if it did, runs repairStore with a BackupFolder for the
 * originals, then checks a third time for the exit status.
 */
#include "tools/check_command.h"

#include "tools/backup_folder.h"
#include "tools/check_repair.h"
#include "tools/check_store.h"
#include "tools/record_transfer.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <optional>
#include <ostream>

namespace vantro::tools {
namespace {

constexpr int kSound = kExitDone, kFound = kExitFindings;

constexpr OptionSpec kOptions[] = {
    {"--machine", "DIR", "the machine directory (default store)"},
    {"--repair", "", "mends what it can without losing a byte"},
};

struct CheckOptions {
    std::filesystem::path machineDir = "store";
    bool repair = false;
};

CheckOptions parseOptions(const std::vector<std::string>& args) {
    const Arguments arguments = readArguments(args, kCheckCommand);
    if (!arguments.operands().empty())
        throw UsageError("unexpected argument " + arguments.operands().front());
    CheckOptions options;
    if (auto machineDir = arguments.value("--machine")) options.machineDir = *machineDir;
    options.repair = arguments.has("--repair");
    return options;
}

// 1 gives "1 finding"; 0 and 3 give "0 findings" and "3 findings".
std::string counted(std::size_t n, const std::string& what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

int repair(const CheckOptions& options, platform::Disk& disk, const check::Store& store,
           const check::Findings& findings, std::ostream& out) {
    BackupFolder backup(options.machineDir, std::chrono::system_clock::now());
    // An unfinished sale is completed first: the other findings may be its half-written
    // records, so the store is checked again before they are repaired.
    const auto completed = check::completeUnfinishedChange(disk, findings, backup);
    check::Store afterCompletion;
    const check::Findings toRepair =
        completed.empty() ? findings : checkStore(disk, afterCompletion);
    // repairStore receives done, so its lines follow those of the completion.
    std::vector<std::string> done = completed;
    // What changed, and where the originals are, is told also when a repair fails.
    const auto tell = [&] {
        for (const std::string& line : done)
            out << line << "\n";
        if (!backup.folder().empty())
            out << "originals copied to " << backup.folder().string() << "/\n";
    };
    try {
        check::repairStore(disk, completed.empty() ? store : afterCompletion, toRepair, backup,
                           done);
    } catch (const std::exception&) {
        tell();
        // The error goes on to runGuarded, which prints it and gives kExitError, after what was
        // already changed has been told.
        throw;
    }
    tell();
    check::Store after;
    // A fresh check of the repaired store decides the result; left counts every finding, mendable
    // or not.
    const std::size_t left = checkStore(disk, after).all().size();
    // The summary counts the findings of the first check, even when a completion changed the store
    // in between.
    out << "check: " << counted(findings.all().size(), "finding") << "; after the repairs "
        << (left == 0 ? "the store is sound" : counted(left, "finding") + " left as found") << "\n";
    return left == 0 ? kSound : kFound;
}

} // namespace

const CommandSpec kCheckCommand{
    .name = "check",
    .summary = "Checks the record files of a store; exit status 2 when something was found.",
    .options = kOptions,
};

// loadStore fills the store and records its own findings first; each later check appends to the
// same list in this order, which is the order they print in.
check::Findings checkStore(platform::Disk& disk, check::Store& store) {
    check::Findings findings;
    store = check::loadStore(disk, findings);
    check::checkRecordLengths(store, findings);
    check::checkCounts(store, findings);
    check::checkRecordFields(store, findings);
    check::checkReals(store, findings);
    check::checkIndex(store, findings);
    check::checkCategorySets(store, findings);
    check::checkNameCases(disk, findings);
    check::checkUnfinishedChange(disk, findings);
    return findings;
}

int runCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return runGuarded(kCheckCommand, err, [&] {
        const CheckOptions options = parseOptions(args);
        MachineDisk machine(options.machineDir);
        // A repair reads the store under the lock, so what it mends is what it read.
        std::optional<platform::StoreLock> lock;
        // Only a repair takes the lock, held by the optional until the lambda returns.
        if (options.repair)
            lock.emplace(platform::StoreLock::acquire(options.machineDir, "vantro check --repair"));
        else
            noteStoreInUse(options.machineDir, err);
        check::Store store;
        const check::Findings findings = checkStore(machine.disk(), store);
        findings.print(out);
        // A sound store returns 0 before any repair, so no backup folder is made.
        if (findings.empty()) {
            out << "check: the store is sound\n";
            return kSound;
        }
        if (options.repair) return repair(options, machine.disk(), store, findings, out);
        const std::size_t mendable = findings.repairable();
        out << "check: " << counted(findings.all().size(), "finding") << ", "
            << (mendable == 0 ? std::string("none") : std::to_string(mendable))
            << " of them mended by vantro check --repair\n";
        return kFound;
    });
}

} // namespace vantro::tools
