#include "suite/run_command.h"

#include "platform/core/bulk_change.h"
#include "platform/core/store_lock.h"
#include "platform/headless/headless_backend.h"
#include "platform/terminal/terminal_backend.h"
#include "suite/supervisor.h"
#include "suite/watchdog.h"
#include "tools/daily_copy.h"
#include "tools/store_copy.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <unistd.h>

namespace vantro::suite {
namespace {

// How long a run asked to stop at its time limit has to reach its next key read
// before the watchdog ends the process itself.
constexpr std::chrono::seconds kStopGrace{1};

struct RunError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Far more keys than any run needs; a bound for a script that never ends (/dev/zero).
constexpr std::size_t kMaxKeyScriptBytes = 4 << 20;

std::vector<platform::ScriptStep> readKeyScript(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RunError("cannot read the key script " + file.string());
    // Read in pieces, so a short script costs a short string.
    std::string text;
    std::array<char, 64 * 1024> piece;
    while (in.read(piece.data(), piece.size()) || in.gcount() > 0) {
        text.append(piece.data(), static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxKeyScriptBytes)
            throw RunError("the key script " + file.string() + " is larger than " +
                           std::to_string(kMaxKeyScriptBytes >> 20) + " MB");
    }
    if (in.bad()) throw RunError("cannot read the key script " + file.string());
    try {
        return platform::parseKeyScript(text);
    } catch (const platform::KeyScriptError& e) {
        throw RunError(file.string() + " " + e.what());
    }
}

platform::Clock startClock(const RunOptions& options) {
    if (options.clock) return platform::Clock(options.machineDir, *options.clock);
    return platform::Clock(options.machineDir);
}

std::optional<std::chrono::milliseconds> timeLimit(const RunOptions& options) {
    if (options.timeoutSeconds) {
        if (*options.timeoutSeconds == 0) return std::nullopt;
        double seconds = std::min(*options.timeoutSeconds, 1e9); // longer is forever anyway
        return std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
    }
    if (options.keysFile) return kDefaultHeadlessTimeout;
    return std::nullopt;
}

// Everything of one run that must exist before the first program starts.
struct Run {
    std::optional<platform::StoreLock> lock; // held until the run ends
    platform::MachineConfig config;
    std::optional<platform::Clock> clock;
    std::ofstream screenFile;
    std::unique_ptr<platform::Backend> backend;
};

void prepare(const RunOptions& options, const ProgramRegistry& programs, Run& run,
             std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::is_directory(options.machineDir, ec))
        throw RunError("no machine directory " + options.machineDir.string() +
                       " (vantro setup DIR makes one)");
    if (!programs.find(options.program)) throw RunError("no program " + options.program);
    try {
        run.lock.emplace(platform::StoreLock::acquire(options.machineDir, "vantro run"));
    } catch (const std::runtime_error& e) {
        throw RunError(e.what());
    }
    try {
        run.config = platform::loadMachineConfig(options.machineDir);
    } catch (const std::runtime_error& e) {
        throw RunError(options.machineDir.string() + "/" + e.what());
    }
    try {
        run.clock.emplace(startClock(options));
    } catch (const std::exception& e) {
        throw RunError(e.what());
    }
    // The store as it was before this run changes it, taken before the terminal opens
    // so that what could not be done stays readable above the run.
    if (const auto today = tools::storeDate(run.clock->dateText()))
        if (const auto trouble = tools::takeDailyCopy(options.machineDir, run.config, *today))
            err << *trouble << '\n';
    if (!options.keysFile) {
        try {
            run.backend = std::make_unique<platform::TerminalBackend>();
        } catch (const std::runtime_error& e) {
            throw RunError(e.what());
        }
        return;
    }
    auto script = readKeyScript(*options.keysFile);
    if (options.screenFile) {
        run.screenFile.open(*options.screenFile, std::ios::binary | std::ios::trunc);
        if (!run.screenFile) throw RunError("cannot write " + options.screenFile->string());
    }
    run.backend = std::make_unique<platform::HeadlessBackend>(
        std::move(script), options.screenFile ? &run.screenFile : nullptr, options.attributes);
}

} // namespace

int runPrograms(const RunOptions& options, const ProgramRegistry& programs, std::ostream& err) {
    Run run;
    std::atomic<Supervisor*> running = nullptr;
    std::optional<Watchdog> watchdog;
    // Started first: reading the key script (a FIFO, a device) can block as well.
    // The watchdog's thread touches neither the screen nor the backend: it asks the
    // run to stop, and the run ends on its own thread (last snapshot, terminal given
    // back). Only a run stuck where it never reads a key again is ended from here.
    if (auto limit = timeLimit(options))
        watchdog.emplace(
            *limit,
            [&] {
                if (Supervisor* supervisor = running.load()) {
                    supervisor->requestStop();
                    return;
                }
                err << "error: the run did not start within its time limit"
                    << (options.keysFile
                            ? " (reading the key script " + options.keysFile->string() + ")"
                            : "")
                    << std::endl;
                _exit(1);
            },
            kStopGrace,
            [&] {
                // A change of many records is finished first: it is whole or not begun.
                platform::endProcessBetweenBulkChanges([&] {
                    err << "ended: timeout in " << running.load()->currentProgram() << std::endl;
                    _exit(kTimeoutStatus);
                });
            });
    try {
        prepare(options, programs, run, err);
    } catch (const RunError& e) {
        watchdog.reset();
        err << "error: " << e.what() << '\n';
        return 1;
    }
    platform::Machine machine(options.machineDir, run.config, *run.backend, std::move(*run.clock));
    Supervisor supervisor(machine, programs, options.keysFile && !options.follow);
    running = &supervisor;
    Outcome outcome = supervisor.run(options.program);
    watchdog.reset();
    run.backend->finish();
    if (options.screenFile && !run.screenFile.flush()) {
        err << "error: cannot write " << options.screenFile->string() << " (" << outcome.line
            << ")\n";
        return 1;
    }
    err << outcome.line << '\n';
    return outcome.exitStatus;
}

} // namespace vantro::suite
