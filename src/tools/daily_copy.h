#pragma once

#include "platform/core/machine_config.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace vantro::tools {

// The copy vantro run takes before its first program: the first run of the store's
// day copies the store into backups/, later runs of the day add nothing; then the old
// copies are thinned as machine.conf says. The run goes on whatever happens here:
// what could not be done comes back as a message for the operator.
std::optional<std::string> takeDailyCopy(const std::filesystem::path& machineDir,
                                         const platform::MachineConfig& config,
                                         std::chrono::year_month_day today);

} // namespace vantro::tools
