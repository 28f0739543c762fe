#include "platform/core/bulk_change.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace vantro::platform {
namespace {

// A termination signal sent to the process during a change, whichever thread takes
// it, ends the process only as the outermost change ends, as it would have at once.
TEST(BulkChangeDeathTest, ASignalDuringAChangeIsActedOnAsTheChangeEnds) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        EXPECT_EXIT(
            {
                {
                    BulkChange change;
                    std::thread([signal] { ::kill(::getpid(), signal); }).join();
                    { BulkChange inner; }
                    std::fputs("change done\n", stderr);
                }
                std::exit(0);
            },
            testing::KilledBySignal(signal), "change done");
    }
}

// What the process did with the signal before stays: an ignored one is ignored.
TEST(BulkChangeDeathTest, ASignalIsActedOnAsTheProcessWouldHave) {
    EXPECT_EXIT(
        {
            std::signal(SIGHUP, SIG_IGN);
            {
                BulkChange change;
                std::raise(SIGHUP);
            }
            std::exit(7);
        },
        testing::ExitedWithCode(7), "");
}

// Another thread that ends the process waits for the change under way.
TEST(BulkChangeDeathTest, AThreadEndingTheProcessWaitsForTheChange) {
    EXPECT_EXIT(
        {
            std::atomic<bool> done = false;
            std::thread ender;
            {
                BulkChange change;
                ender = std::thread([&] {
                    endProcessBetweenBulkChanges([&] {
                        std::fputs(done ? "after the change\n" : "during the change\n", stderr);
                        std::_Exit(4);
                    });
                });
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                done = true;
            }
            ender.join();
        },
        testing::ExitedWithCode(4), "after the change");
}

} // namespace
} // namespace vantro::platform
