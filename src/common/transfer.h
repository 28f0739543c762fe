#pragma once

#include <string>

namespace vantro::common {

// Control passing to another program of the suite: thrown by startProgram once the
// program file was found, caught by the supervisor, which closes every file first.
struct ProgramStart {
    std::string name;
};

// The program ends back to the operating system.
struct ProgramEnd {};

} // namespace vantro::common
