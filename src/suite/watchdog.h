#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace vantro::suite {

// Calls `onExpiry` from its own thread once `limit` has passed, unless destroyed
// first. A run that outlasts its time cannot be unwound safely, so `onExpiry` is
// expected to report and end the process; destroying the watchdog then waits for that.
class Watchdog {
  public:
    Watchdog(std::chrono::milliseconds limit, std::function<void()> onExpiry);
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
