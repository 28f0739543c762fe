#pragma once

#include "platform/pc/machine.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vantro::suite {

// A program's main routine. It ends by throwing common::ProgramStart or
// common::ProgramEnd; returning counts as ending to the operating system.
using ProgramRoutine = std::function<void(platform::Machine&)>;

// The programs the supervisor can run, by name.
class ProgramRegistry {
  public:
    void registerProgram(std::string name, ProgramRoutine routine, bool outsideSystem);
    // The routine of a program; null when none is registered.
    const ProgramRoutine* find(std::string_view name) const;
    // True for the programs outside this system, registered or not (as the program
    // table says of an unregistered one).
    bool isOutsideSystem(std::string_view name) const;

  private:
    struct Entry {
        ProgramRoutine routine;
        bool outsideSystem = false;
    };
    std::map<std::string, Entry, std::less<>> programs_;
};

} // namespace vantro::suite
