#pragma once

#include "platform/headless/key_script.h"
#include "suite/supervisor.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Headless runs inside the test process, for tests that run a program many times.
namespace vantro::testsupport {

struct InProcessRun {
    suite::Outcome outcome;
    // The screen rows (1 to 25) at each brief pause: messages that stand only during it.
    std::vector<std::vector<std::string>> pauses;
};

// Runs `program` and the programs it passes control to on the machine directory, keys
// from the key script, as `vantro run --keys` does (without snapshots or time limit):
// the run ends at a program outside the system or when the keys are used up.
InProcessRun runHeadlessInProcess(const std::filesystem::path& machineDir,
                                  const std::string& program, std::string_view keys,
                                  std::string_view clock = "11-30-2026 18:00:00");
InProcessRun runHeadlessInProcess(const std::filesystem::path& machineDir,
                                  const std::string& program,
                                  std::vector<platform::ScriptStep> script,
                                  std::string_view clock = "11-30-2026 18:00:00");

// Row n (from 1) of the screen at each brief pause of the run: the messages that stand
// only during a pause.
std::vector<std::string> rowAtEachPause(const InProcessRun& run, int row);

// Every program of the system, as `vantro run` knows them.
const suite::ProgramRegistry& allPrograms();

} // namespace vantro::testsupport
