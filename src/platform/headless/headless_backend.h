#pragma once

#include "platform/pc/backend.h"
#include "platform/headless/key_script.h"

#include <cstddef>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace vantro::platform {

// Runs without a terminal: keys come from a key script, snapshots of the screen go
// to a stream (one at each {Snap} step, one at the end), pauses do not sleep.
class HeadlessBackend : public Backend {
  public:
    // `snapshots` may be null: then no snapshot is written.
    HeadlessBackend(std::vector<ScriptStep> script, std::ostream* snapshots, bool withAttributes);

    void attach(Screen& screen) override { screen_ = &screen; }
    void pause(int) override {}
    // The next key of the script; nothing once it is used up.
    std::optional<std::string> pollKey() override;
    // The next key of the script; throws KeysExhausted once it is used up.
    std::string waitKey() override;
    void programStarted(const std::string& name) override;
    // Takes the final snapshot (only the first call does).
    void finish() override;

  private:
    std::optional<std::string> nextKey();
    void takeSnapshot();

    std::vector<ScriptStep> script_;
    std::size_t next_ = 0;
    std::ostream* snapshots_;
    bool withAttributes_;
    Screen* screen_ = nullptr;
    // Guards what the watchdog thread reads in finish().
    std::mutex mutex_;
    std::string program_;
    int snapshotCount_ = 0;
    bool finished_ = false;
};

} // namespace vantro::platform
