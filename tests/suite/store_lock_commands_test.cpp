/*
 * Checks how commands behave while the store lock is held. The test takes the lock itself with
 * StoreLock::acquire and then runs the vantro binary for each command. Writers must exit with
 * status 1, name the holder and its process in the error, and leave every store file byte for byte
 * as it was. Readers must succeed and only note that the store is in use.
 */
#include "platform/core/store_lock.h"

#include "support/run_vantro.h"
#include "support/test_store.h"

#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

namespace vantro::suite {
namespace {

using testsupport::runVantro;
using testsupport::TempDir;
using testsupport::TestStore;

// Every file of the store but the lock file, by its path, with its bytes.
testsupport::FileTree storeFiles(const std::filesystem::path& machine) {
    // The lock file is erased from the snapshot so that the lock the test itself takes does not
    // count as a change.
    testsupport::FileTree files = testsupport::readTree(machine);
    files.erase(platform::kStoreLockFile);
    return files;
}

struct Command {
    std::vector<std::string> args; // the machine directory follows
    // Text passed as the command's input to runVantro, such as the CSV header for import; empty
    // for the others.
    std::string input;
};

TEST(StoreLockCommands, EveryWriterIsRefusedAtOnceAndTouchesNothing) {
    TestStore store;
    TempDir keys;
    // The key script only presses F10, so the run command would end at once if it were let in.
    const std::string script = keys.write("keys.txt", "{F10}").string();
    const std::string csv = "record,customerNumber\n";
    const std::string dir = store.machine().string();
    // One command for each way of writing: a run, an import, a repairing check and a forced setup.
    const std::vector<Command> writers{
        {{"run", "--keys", script, "--machine", dir, "KAPRON"}, ""},
        {{"import", "--machine", dir, "JOURNAL.DAT"}, csv},
        {{"check", "--repair", "--machine", dir}, ""},
        {{"setup", dir, "--force", "--demo"}, ""},
    };
    const auto before = storeFiles(store.machine());
    // held lives until the end of the test, so every command below meets the lock.
    const platform::StoreLock held = platform::StoreLock::acquire(store.machine(), "vantro run");
    // The test process is the holder, so the expected message carries this process's id.
    const std::string holder = "is in use by vantro run (process " + std::to_string(getpid()) + ")";
    for (const Command& command : writers) {
        const auto result = runVantro(command.args, command.input);
        EXPECT_EQ(result.exitStatus, 1) << command.args.front();
        EXPECT_NE(result.lastErrorLine().find("error: the store " + dir + " " + holder),
                  std::string::npos)
            << result.err;
        // The files are compared after each command, so a write is caught at the writer that made
        // it.
        EXPECT_EQ(storeFiles(store.machine()), before) << command.args.front();
    }
}

TEST(StoreLockCommands, ReadersWorkAndSayTheStoreIsInUse) {
    TestStore store;
    const std::string dir = store.machine().string();
    // export and check without --repair are expected to succeed under the same lock, with only a
    // note on the error stream.
    const platform::StoreLock held = platform::StoreLock::acquire(store.machine(), "vantro run");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"export", "--machine", dir, "JOURNAL.DAT"},
          std::vector<std::string>{"check", "--machine", dir}}) {
        const auto result = runVantro(args);
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_NE(result.err.find("note: the store " + dir + " is in use by vantro run"),
                  std::string::npos)
            << result.err;
    }
}

} // namespace
} // namespace vantro::suite
