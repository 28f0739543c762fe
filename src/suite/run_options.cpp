/*
 * Describes `vantro run` for the help and turns its words into RunOptions. tools::readArguments
 * separates options from operands against kRunCommand, and the checks here turn bad values into
 * UsageError before anything is opened.
 */
#include "suite/run_options.h"

#include "platform/pc/clock.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace vantro::suite {
namespace {

// The whole text must be a number. "5s" stops after 1 of its 2 characters, "inf" is not finite,
// "-1" is negative, and "x" makes stod throw; each of these gives the same usage error. 0 passes
// and means the run has no limit.
double parseSeconds(const std::string& text) {
    std::size_t used = 0;
    double seconds = -1;
    try {
        seconds = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || !std::isfinite(seconds) || seconds < 0)
        throw UsageError("--timeout needs a number of seconds, not \"" + text + "\"");
    return seconds;
}

// Each char is passed to std::toupper as an unsigned char, because std::toupper needs a value that
// an unsigned char can hold.
std::string inCapitals(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

constexpr tools::OptionSpec kOptions[] = {
    {"--machine", "DIR", "the machine directory (default store)"},
    {"--keys", "FILE", "runs headless, typing the keys of FILE"},
    {"--screen", "FILE", "receives a snapshot at each {Snap} of the keys and one at the end"},
    {"--attrs", "", "adds the colours to the snapshots"},
    {"--clock", "\"MM-DD-YYYY HH:MM:SS\"", "the starting date and time"},
    {"--follow", "", "goes on into the programs outside the system"},
    {"--timeout", "S", "ends a headless run after S seconds (default 60, 0 for no limit)"},
};

} // namespace

const tools::CommandSpec kRunCommand{
    .name = "run",
    .operands = "[PROGRAM]",
    .summary = "Runs PROGRAM (default OBRIN, the main menu) on the machine directory DIR.",
    .options = kOptions,
    .details =
        "It runs in this terminal; with --keys it runs headless, typing the keys of FILE, and\n"
        "ends when control passes to a program outside the system (unless --follow), when the\n"
        "keys are used up, or after S seconds. The last line on standard error tells how the\n"
        "run ended. Exit status: 0 ended, 1 error, 3 waiting for a key when the keys were\n"
        "used up, 4 time limit reached.",
};

RunOptions parseRunOptions(const std::vector<std::string>& args) {
    const tools::Arguments arguments = tools::readArguments(args, kRunCommand);
    const std::vector<std::string>& operands = arguments.operands();
    // Only the first operand is shown in capitals: `run gastol x` reports GASTOL and x.
    if (operands.size() > 1)
        throw UsageError("one program only, not " + inCapitals(operands[0]) + " and " +
                         operands[1]);
    RunOptions options;
    if (!operands.empty()) options.program = inCapitals(operands.front());
    if (auto machineDir = arguments.value("--machine")) options.machineDir = *machineDir;
    if (auto keysFile = arguments.value("--keys")) options.keysFile = *keysFile;
    if (auto screenFile = arguments.value("--screen")) options.screenFile = *screenFile;
    options.attributes = arguments.has("--attrs");
    options.follow = arguments.has("--follow");
    if (auto clock = arguments.value("--clock")) {
        // Checked here, so a malformed clock is a usage error raised before the run takes its
        // lock.
        if (!platform::Clock::parse(*clock))
            throw UsageError("--clock needs \"MM-DD-YYYY HH:MM:SS\", not \"" + *clock + "\"");
        options.clock = *clock;
    }
    if (auto timeout = arguments.value("--timeout"))
        options.timeoutSeconds = parseSeconds(*timeout);
    // Checked after every option has been read, so --screen may come before --keys on the line.
    if (options.screenFile && !options.keysFile)
        throw UsageError("--screen needs --keys: snapshots are taken in headless runs");
    return options;
}

} // namespace vantro::suite
