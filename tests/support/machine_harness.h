#pragma once

#include "platform/headless/headless_backend.h"
#include "platform/pc/machine.h"
#include "support/host_files.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// One emulated PC in the test process, on a store made by the set-up, with keys from
// a key script: for testing the frame and the entry routine without a program.
namespace vantro::testsupport {

class MachineHarness {
  public:
    // `machineConf` lines are added to the store's machine.conf; `setupOptions` go to
    // the set-up (for example "--mono").
    explicit MachineHarness(const std::string& keys, const std::string& machineConf = "",
                            const std::vector<std::string>& setupOptions = {});

    const std::filesystem::path& dir() const { return machineDir_; }
    std::filesystem::path file(char drive, const std::string& name) const {
        return machineDir_ / std::string(1, drive) / name;
    }
    // The machine, made on first use so a test can change the store before.
    platform::Machine& machine();
    // Screen row n with its trailing blanks removed.
    std::string row(int n);
    // All rows, one per line.
    std::string screenText();

    // Runs the routine and tells how it ended: "returned", "start NAME", "exit" or
    // "waiting for a key".
    std::string run(const std::function<void(platform::Machine&)>& routine);

  private:
    TempDir temp_;
    std::filesystem::path machineDir_;
    std::string keys_;
    std::unique_ptr<platform::HeadlessBackend> backend_;
    std::unique_ptr<platform::Machine> machine_;
};

} // namespace vantro::testsupport
