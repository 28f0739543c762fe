#pragma once

#include "platform/headless/key_script.h"
#include "suite/supervisor.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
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

// How a child process ended.
struct ChildResult {
    bool timedOut = false;
    int exitStatus = -1; // the exit status, or 128 + the signal that ended it
    std::string report;  // what the child wrote to its report
};

// Runs `body` in a child process, which is ended when it outlasts `limit`: a run that
// hangs cannot be unwound inside the test process. The body writes what the test
// needs to know to its report stream (flushed as it goes, so the report shows how far
// a hanging child got) and returns the child's exit status.
ChildResult runInChild(const std::function<int(std::ostream& report)>& body,
                       std::chrono::seconds limit);

} // namespace vantro::testsupport
