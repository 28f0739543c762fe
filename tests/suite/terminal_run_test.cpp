// The vantro binary in a pseudo-terminal, as an operator runs it.
#include "support/test_store.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace vantro::suite {
namespace {

struct TerminalRun {
    std::string received; // everything the terminal was sent
    int exitStatus = -1;
};

// Runs `vantro run --machine DIR PROGRAM` on an 80x25 xterm and reads what it sends
// until it ends; a run that takes longer than a few seconds is killed.
TerminalRun runInTerminal(const std::filesystem::path& machine, const std::string& program) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int master = -1;
    pid_t child = forkpty(&master, nullptr, nullptr, &size);
    if (child < 0) throw std::runtime_error("no pseudo-terminal");
    if (child == 0) {
        setenv("TERM", "xterm", 1);
        execl(VANTRO_BINARY, VANTRO_BINARY, "run", "--machine", machine.c_str(), program.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    TerminalRun run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        pollfd ready{master, POLLIN, 0};
        const int polled = poll(&ready, 1, 1000);
        if (std::chrono::steady_clock::now() > deadline || (polled < 0 && errno != EINTR)) {
            kill(child, SIGKILL);
            break;
        }
        // Read only what is there: a child that hangs silently must not block the test.
        if (polled <= 0) continue;
        char buffer[4096];
        ssize_t got = read(master, buffer, sizeof buffer);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) break; // the program's end of the terminal is closed
        run.received.append(buffer, static_cast<std::size_t>(got));
    }
    int status = 0;
    waitpid(child, &status, 0);
    close(master);
    if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
    return run;
}

TEST(TerminalRunTest, AFatalMessageStaysInTheTerminalAfterTheEnd) {
    testsupport::TestStore store;
    store.addMachineSettings("drive-C = not-ready\n");
    TerminalRun run = runInTerminal(store.machine(), "KAPRON");
    EXPECT_EQ(run.exitStatus, 0);
    // What follows the switch back from the full-screen view (xterm's rmcup).
    const std::string leaveFullScreen = "\x1b[?1049l";
    auto left = run.received.rfind(leaveFullScreen);
    ASSERT_NE(left, std::string::npos) << run.received;
    std::string after = run.received.substr(left + leaveFullScreen.size());
    EXPECT_NE(after.find("CANNOT LOCATE OBRIN.EXE !!!\r\nUNRECOVERABLE ERROR # 71  !!!\r\n"),
              std::string::npos)
        << after;
    EXPECT_NE(after.find("ended: exit"), std::string::npos) << after;
}

} // namespace
} // namespace vantro::suite
