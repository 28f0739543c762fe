#pragma once

#include "support/host_files.h"

#include <string>
#include <string_view>
#include <vector>

// The vantro binary run as a user runs it.
namespace vantro::testsupport {

// What a run of the vantro binary gave.
struct CommandResult {
    int exitStatus = -1;
    std::string out;
    std::string err;

    // The last line on standard error: the outcome of a run.
    std::string lastErrorLine() const;
};

// Runs the vantro binary with `args`, feeding `input` on standard input.
CommandResult runVantro(const std::vector<std::string>& args, std::string_view input = {});

// The vantro binary running beside the test, for a test that acts on it meanwhile;
// killed if still running when destroyed.
class StartedVantro {
  public:
    StartedVantro(const std::vector<std::string>& args, std::string_view input);
    ~StartedVantro();
    StartedVantro(const StartedVantro&) = delete;
    StartedVantro& operator=(const StartedVantro&) = delete;

    void signal(int signalNumber) const;
    // Waits for the end; a process ended by a signal gives 128 plus the signal.
    CommandResult wait();

  private:
    TempDir capture_;
    int pid_ = -1;
};

} // namespace vantro::testsupport
