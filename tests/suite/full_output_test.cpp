#include "support/host_files.h"
#include "support/test_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace vantro {
namespace {

// The exit status of a shell command line.
int shellStatus(const std::string& line) {
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// An output that cannot be written is a failure (exit 1), never a cut file and exit 0.
TEST(FullOutput, EveryCommandWritingToAFullDiskFails) {
    testsupport::TestStore store;
    testsupport::TempDir temp;
    const std::string keys = temp.write("keys.txt", "{Snap}x").string();
    const std::string vantro = VANTRO_BINARY;
    const std::string machine = " --machine " + store.machine().string();
    for (const std::string& line :
         {vantro + " export" + machine + " JOURNAL.DAT > /dev/full",
          vantro + " check" + machine + " > /dev/full",
          vantro + " format '##.##' 1.5 > /dev/full",
          vantro + " run" + machine + " --keys " + keys + " --screen /dev/full HELDAN"}) {
        EXPECT_EQ(shellStatus(line + " 2>/dev/null"), 1) << line;
    }
}

} // namespace
} // namespace vantro
