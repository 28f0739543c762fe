#include "platform/core/bulk_change.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <iterator>
#include <mutex>

namespace vantro::platform {
namespace {

constexpr int kHeldSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction actionsBefore[std::size(kHeldSignals)];

// What the handler reads: kNotHolding outside a change, 0 while one is under way with
// nothing held, else the signal held. Lock-free, so the handler may use it.
constexpr int kNotHolding = -1;
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<int> heldSignal = kNotHolding;

void restoreActionsBefore() {
    for (std::size_t i = 0; i < std::size(kHeldSignals); ++i)
        sigaction(kHeldSignals[i], &actionsBefore[i], nullptr);
}

// Keeps the first signal for the end of the change. Runs on whichever thread the
// signal reached; only calls a handler may make.
extern "C" void holdSignal(int signal) {
    const int savedErrno = errno;
    int expected = 0;
    if (!heldSignal.compare_exchange_strong(expected, signal) && expected == kNotHolding) {
        // The change ended while this signal was on its way: acted on as it would have
        // been, once this handler returns.
        restoreActionsBefore();
        raise(signal);
    }
    errno = savedErrno;
}

// The changes under way, and whether a thread is ending the process between them.
struct Changes {
    std::mutex mutex;
    std::condition_variable ended;
    int depth = 0;
    bool endingProcess = false;
};

Changes& changes() {
    static Changes state;
    return state;
}

} // namespace

BulkChange::BulkChange() {
    Changes& state = changes();
    std::unique_lock lock(state.mutex);
    // The process is about to end: a change that has not begun never begins.
    state.ended.wait(lock, [&] { return !state.endingProcess; });
    if (state.depth++ > 0) return;
    heldSignal = 0;
    struct sigaction action {};
    action.sa_handler = holdSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kHeldSignals); ++i)
        sigaction(kHeldSignals[i], &action, &actionsBefore[i]);
}

BulkChange::~BulkChange() {
    Changes& state = changes();
    int held = 0;
    {
        std::lock_guard lock(state.mutex);
        if (--state.depth > 0) return;
        restoreActionsBefore();
        held = heldSignal.exchange(kNotHolding);
    }
    state.ended.notify_all();
    if (held > 0) raise(held);
}

void endProcessBetweenBulkChanges(const std::function<void()>& end) {
    Changes& state = changes();
    std::unique_lock lock(state.mutex);
    state.endingProcess = true;
    state.ended.wait(lock, [&] { return state.depth == 0; });
    end();
}

} // namespace vantro::platform
