#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace vantro::suite {

// Calls `onExpiry` from its own thread once `limit` has passed, unless destroyed
// first; `onExpiry` asks the run to stop, touching nothing another thread owns. When
// the watchdog is still not destroyed `grace` later (the run is stuck where it cannot
// notice), it calls `onStuck`, which is expected to report and end the process.
class Watchdog {
  public:
    Watchdog(std::chrono::milliseconds limit, std::function<void()> onExpiry,
             std::chrono::milliseconds grace, std::function<void()> onStuck);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

  private:
    std::mutex mutex_;
    std::condition_variable calledOff_;
    bool cancelled_ = false;
    std::thread thread_;
};

} // namespace vantro::suite
