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
#include <stdexcept>

namespace vantro::tools {
namespace {

constexpr int kSound = 0, kFound = 2, kCouldNotRun = 1;

struct CheckOptions {
    std::filesystem::path machineDir = "store";
    bool repair = false;
};

CheckOptions parseOptions(const std::vector<std::string>& args) {
    const std::string usage = "usage: vantro check [--machine DIR] [--repair]";
    CheckOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--machine" && i + 1 < args.size())
            options.machineDir = args[++i];
        else if (args[i] == "--repair")
            options.repair = true;
        else
            throw std::runtime_error("unexpected argument " + args[i] + "; " + usage);
    }
    return options;
}

check::Findings checkStore(platform::Disk& disk, check::Store& store) {
    check::Findings findings;
    store = check::loadStore(disk, findings);
    check::checkRecordLengths(store, findings);
    check::checkCounts(store, findings);
    check::checkRecordFields(store, findings);
    check::checkReals(store, findings);
    check::checkIndex(store, findings);
    check::checkCategorySets(store, findings);
    return findings;
}

std::string counted(std::size_t n, const std::string& what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

int repair(const CheckOptions& options, platform::Disk& disk, const check::Store& store,
           const check::Findings& findings, std::ostream& out) {
    BackupFolder backup(options.machineDir, std::chrono::system_clock::now());
    for (const std::string& done : check::repairStore(disk, store, findings, backup))
        out << done << "\n";
    if (!backup.folder().empty())
        out << "originals copied to " << backup.folder().string() << "/\n";
    check::Store after;
    const std::size_t left = checkStore(disk, after).all().size();
    out << "check: " << counted(findings.all().size(), "finding") << "; after the repairs "
        << (left == 0 ? "the store is sound" : counted(left, "finding") + " left as found") << "\n";
    return left == 0 ? kSound : kFound;
}

} // namespace

int runCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        const CheckOptions options = parseOptions(args);
        MachineDisk machine(options.machineDir);
        // A repair reads the store under the lock, so what it mends is what it read.
        std::optional<platform::StoreLock> lock;
        if (options.repair)
            lock.emplace(platform::StoreLock::acquire(options.machineDir, "vantro check --repair"));
        else
            noteStoreInUse(options.machineDir, err);
        check::Store store;
        const check::Findings findings = checkStore(machine.disk(), store);
        findings.print(out);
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
    } catch (const std::exception& e) {
        err << "error: " << e.what() << "\n";
        return kCouldNotRun;
    }
}

} // namespace vantro::tools
