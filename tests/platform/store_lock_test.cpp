/*
 * Tests StoreLock, a per-directory lock that records the holding command and process. A second
 * acquire throws StoreInUse naming the holder. holder() reports the same facts, and the lock is
 * free again once the holder's scope ends or its process is killed. A lock file that is a symlink
 * or a FIFO is refused.
 */
#include "platform/core/store_lock.h"

#include "support/host_files.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantro::platform {
namespace {

using testsupport::TempDir;

// Turns the refusal into its message; an acquire that succeeds gives a text the callers' find()
// cannot match, so it fails the expectation instead of escaping as an exception.
std::string refusal(const std::filesystem::path& dir) {
    try {
        StoreLock::acquire(dir, "vantro import");
    } catch (const StoreInUse& e) {
        return e.what();
    }
    return "not refused";
}

TEST(StoreLock, ASecondWriterIsRefusedWithTheHolderUntilTheFirstReleases) {
    TempDir dir;
    EXPECT_FALSE(StoreLock::holder(dir.path()));
    {
        const StoreLock held = StoreLock::acquire(dir.path(), "vantro run");
        const std::string message = refusal(dir.path());
        EXPECT_NE(message.find("the store " + dir.path().string() + " is in use by vantro run (process " +
                               std::to_string(getpid()) + ") since 20"),
                  std::string::npos)
            << message;
        const auto holder = StoreLock::holder(dir.path());
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->command, "vantro run");
        EXPECT_EQ(holder->pid, getpid());
    }
    EXPECT_FALSE(StoreLock::holder(dir.path()));
    EXPECT_NO_THROW(StoreLock::acquire(dir.path(), "vantro import"));
}

// The child takes the lock and then sleeps forever; the pipe byte makes the parent test only after
// the lock is held.
TEST(StoreLock, TheSystemReleasesTheLockOfAKilledHolder) {
    TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const StoreLock held = StoreLock::acquire(dir.path(), "vantro run");
        const char byte = 'x';
        if (write(ready[1], &byte, 1) != 1) _exit(1);
        for (;;)
            pause();
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    EXPECT_NE(refusal(dir.path()).find("(process " + std::to_string(child) + ")"), std::string::npos);

    // SIGKILL runs no destructors in the child, so the lock can only come free through the system.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_FALSE(StoreLock::holder(dir.path()));
    EXPECT_NO_THROW(StoreLock::acquire(dir.path(), "vantro import"));
}

TEST(StoreLock, OnlyARegularFileIsALockFile) {
    TempDir dir;
    const std::filesystem::path outside = dir.path() / "outside";
    std::filesystem::create_directory(dir.path() / "store");
    // The link points at a path that does not exist; acquire must refuse it and must not create
    // the target through the link.
    std::filesystem::create_symlink(outside, dir.path() / "store" / kStoreLockFile);
    EXPECT_THROW(StoreLock::acquire(dir.path() / "store", "vantro run"), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(outside));

    TempDir fifoDir;
    ASSERT_EQ(mkfifo((fifoDir.path() / kStoreLockFile).c_str(), 0600), 0);
    EXPECT_THROW(StoreLock::acquire(fifoDir.path(), "vantro run"), std::runtime_error);
    // holder() also finds no holder in a lock file that is a FIFO.
    EXPECT_FALSE(StoreLock::holder(fifoDir.path()));
}

} // namespace
} // namespace vantro::platform
