/*
 * Runs a test body in a forked child under an alarm, so a body that hangs is ended by SIGALRM and
 * the test process goes on. The child writes its report to a file in a temporary directory and
 * exits with the body's status. The parent waits for the child, turns the wait status into a
 * ChildResult and reads the report file back.
 */
#include "support/child_process.h"

#include "support/host_files.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace vantro::testsupport {

ChildResult runInChild(const std::function<int(std::ostream& report)>& body,
                       std::chrono::seconds limit) {
    TempDir scratch;
    const std::filesystem::path reportFile = scratch.path() / "report";
    pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        // The default action of SIGALRM ends the child.
        ::alarm(static_cast<unsigned>(limit.count()));
        // The status stays 1 when the body throws, so an exception shows as exit status 1 with its
        // message in the report.
        int status = 1;
        {
            std::ofstream report(reportFile);
            try {
                status = body(report);
            } catch (const std::exception& e) {
                report << "exception: " << e.what() << std::endl;
            }
        }
        ::_exit(status);
    }
    int status = 0;
    // waitpid is retried when a signal interrupts it.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("lost the child process");
    }
    ChildResult result;
    result.timedOut = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
    // A child ended by a signal reports 128 plus the signal number, so a timeout shows both as
    // timedOut and as 128 + SIGALRM.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.report = readFile(reportFile);
    return result;
}

} // namespace vantro::testsupport
