/*
 * Gives tests a machine directory made by the setup command, with extra machine.conf lines, and a
 * Machine driven headless by a key script. The Machine and its backend are created on the first
 * call to machine(), after setup and the appended configuration are on disk. run calls a routine
 * on that machine and names how it left. row and screenText read the screen as text with trailing
 * spaces cut.
 */
#include "support/machine_harness.h"

#include "common/transfer.h"
#include "platform/headless/key_script.h"
#include "tools/setup_command.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vantro::testsupport {

MachineHarness::MachineHarness(const std::string& keys, const std::string& machineConf,
                               const std::vector<std::string>& setupOptions)
    : machineDir_(temp_.path() / "store"), keys_(keys) {
    std::vector<std::string> args{machineDir_.string()};
    args.insert(args.end(), setupOptions.begin(), setupOptions.end());
    std::ostringstream out, err;
    // A setup failure throws with setup's error text before any machine exists.
    if (tools::runSetupCommand(args, out, err) != 0) throw std::runtime_error(err.str());
    // machineConf is appended after what setup wrote, followed by a newline.
    std::ofstream(machineDir_ / "machine.conf", std::ios::app) << machineConf << "\n";
}

platform::Machine& MachineHarness::machine() {
    // Once made, the same machine serves every later call.
    if (!machine_) {
        backend_ = std::make_unique<platform::HeadlessBackend>(platform::parseKeyScript(keys_),
                                                               nullptr, false);
        machine_ = std::make_unique<platform::Machine>(
            machineDir_, platform::loadMachineConfig(machineDir_), *backend_,
            platform::Clock(machineDir_, "11-30-2026 18:00:00"));
    }
    return *machine_;
}

std::string MachineHarness::row(int n) {
    std::string text;
    for (int c = 1; c <= platform::Screen::kColumns; ++c)
        text += static_cast<char>(machine().screen.cell(n, c).character);
    // Trailing spaces are cut; for a row of only spaces, find_last_not_of gives npos, and npos + 1
    // wraps to 0, which gives an empty string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string MachineHarness::screenText() {
    std::string text;
    for (int r = 1; r <= platform::Screen::kRows; ++r)
        text += row(r) + "\n";
    return text;
}

// Each way a routine can leave maps to a word: returning, starting another program, ending, or
// running out of keys; any other exception passes through to the test.
std::string MachineHarness::run(const std::function<void(platform::Machine&)>& routine) {
    try {
        routine(machine());
        return "returned";
    } catch (const common::ProgramStart& start) {
        return "start " + start.name;
    } catch (const common::ProgramEnd&) {
        return "exit";
    } catch (const platform::KeysExhausted&) {
        return "waiting for a key";
    }
}

} // namespace vantro::testsupport
