#include "suite/watchdog.h"

namespace vantro::suite {

Watchdog::Watchdog(std::chrono::milliseconds limit, std::function<void()> onExpiry)
    : thread_([this, limit, onExpiry = std::move(onExpiry)] {
          std::unique_lock lock(mutex_);
          if (!calledOff_.wait_for(lock, limit, [this] { return cancelled_; })) onExpiry();
      }) {}

Watchdog::~Watchdog() {
    {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
    }
    calledOff_.notify_one();
    thread_.join();
}

} // namespace vantro::suite
