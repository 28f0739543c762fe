#pragma once

#include "tools/arguments.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vantro::suite {

// The options of `vantro run`.
struct RunOptions {
    std::filesystem::path machineDir = "store";
    std::optional<std::filesystem::path> keysFile; // headless when given
    std::optional<std::filesystem::path> screenFile;
    bool attributes = false;
    std::optional<std::string> clock; // "MM-DD-YYYY HH:MM:SS"
    bool follow = false;
    std::optional<double> timeoutSeconds; // 0 for none
    std::string program = "OBRIN";
};

using tools::UsageError;

// What the command line and the help know of `vantro run`.
extern const tools::CommandSpec kRunCommand;

// Reads the words after "run". Options take their value as the next word or after
// "="; the program name is taken in capitals.
RunOptions parseRunOptions(const std::vector<std::string>& args);

} // namespace vantro::suite
