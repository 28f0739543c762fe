/*
 * A thread started in the constructor waits on the flag under the mutex, up to limit before
 * onExpiry and then up to grace before onStuck; the destructor sets the flag, notifies and joins.
 */
#include "suite/watchdog.h"

namespace vantro::suite {

Watchdog::Watchdog(std::chrono::milliseconds limit, std::function<void()> onExpiry,
                   std::chrono::milliseconds grace, std::function<void()> onStuck)
    : thread_([this, limit, grace, onExpiry = std::move(onExpiry),
               onStuck = std::move(onStuck)] {
          std::unique_lock lock(mutex_);
          const auto called = [this] { return cancelled_; };
          if (calledOff_.wait_for(lock, limit, called)) return;
          onExpiry();
          if (!calledOff_.wait_for(lock, grace, called)) onStuck();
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
