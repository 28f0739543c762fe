#pragma once

#include "tools/setup_command.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace vantro::bench {

// A hard-disk store made by the set-up in a fresh temporary folder, which goes with
// everything in it when the object goes.
class ScratchStore {
  public:
    ScratchStore() {
        char pattern[] = "/tmp/vantro-bench-XXXXXX";
        if (!::mkdtemp(pattern)) throw std::runtime_error("no temporary directory");
        dir_ = pattern;
        machine_ = dir_ / "store";
        std::ostringstream out, err;
        if (tools::runSetupCommand({machine_.string()}, out, err) != 0)
            throw std::runtime_error(err.str());
    }
    ~ScratchStore() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

    const std::filesystem::path& machine() const { return machine_; }
    // A file of drive C.
    std::filesystem::path file(const std::string& name) const { return machine_ / "C" / name; }

  private:
    std::filesystem::path dir_;
    std::filesystem::path machine_;
};

} // namespace vantro::bench
