#pragma once

#include "platform/pc/machine.h"
#include "suite/program_registry.h"

#include <mutex>
#include <string>

namespace vantro::suite {

// The exit status of a run that outlasted its time limit.
inline constexpr int kTimeoutStatus = 4;

// How a run ended: the outcome line for standard error and the exit status.
struct Outcome {
    std::string line;
    int exitStatus = 0;

    bool operator==(const Outcome&) const = default;
};

// Runs the programs one after the other on one machine, as the PC did: a program
// passes control by throwing common::ProgramStart, and the supervisor closes every
// file, ends the print job, resets the function keys and starts the named program.
// The screen stays as it is.
class Supervisor {
  public:
    // With `endAtOutsidePrograms` (a headless run without --follow) the run ends when
    // control passes to a program outside the system.
    Supervisor(platform::Machine& machine, const ProgramRegistry& programs,
               bool endAtOutsidePrograms);

    // Runs `program` and those it passes control to, until the run ends.
    Outcome run(std::string program);
    // The program running now; safe to call from another thread.
    std::string currentProgram() const;
    // Safe from any thread: the running program ends at its next key read and `run`
    // returns the timeout outcome.
    void requestStop() { machine_.keyboard.requestStop(); }

  private:
    void setCurrent(const std::string& name);
    void resetDevices();

    platform::Machine& machine_;
    const ProgramRegistry& programs_;
    bool endAtOutsidePrograms_;
    mutable std::mutex mutex_;
    std::string current_;
};

} // namespace vantro::suite
