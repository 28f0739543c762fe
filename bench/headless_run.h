#pragma once

// A program run headless from a key script on a machine directory, as `vantro run --keys`
// runs it, in the benchmark's own process.
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/pc/machine.h"
#include "suite/all_programs.h"
#include "suite/supervisor.h"

#include <filesystem>
#include <string>

namespace vantro::bench {

inline suite::Outcome runHeadless(const std::filesystem::path& machineDir,
                                  const std::string& program, const std::string& keys) {
    static suite::ProgramRegistry registry = [] {
        suite::ProgramRegistry r;
        suite::registerAllPrograms(r);
        return r;
    }();
    platform::HeadlessBackend backend(platform::parseKeyScript(keys), nullptr, false);
    platform::MachineConfig config = platform::loadMachineConfig(machineDir);
    platform::Machine machine(machineDir, config, backend, platform::Clock(machineDir));
    suite::Supervisor supervisor(machine, registry, true);
    return supervisor.run(program);
}

} // namespace vantro::bench
