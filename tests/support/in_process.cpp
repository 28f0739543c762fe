#include "support/in_process.h"

#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/pc/machine.h"
#include "platform/headless/snapshot.h"
#include "suite/all_programs.h"
#include "support/test_support.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace vantro::testsupport {

namespace {

// The headless backend, noting the screen at every pause.
class PauseRecordingBackend : public platform::HeadlessBackend {
  public:
    PauseRecordingBackend(std::vector<platform::ScriptStep> script,
                          std::vector<std::vector<std::string>>& pauses)
        : HeadlessBackend(std::move(script), nullptr, false), pauses_(pauses) {}

    void attach(platform::Screen& screen) override {
        screen_ = &screen;
        HeadlessBackend::attach(screen);
    }
    void pause(int) override {
        std::istringstream text(platform::snapshotText(*screen_, 0, "", false));
        std::vector<std::string> rows;
        std::string line;
        std::getline(text, line); // the header
        while (std::getline(text, line))
            rows.push_back(line);
        pauses_.push_back(std::move(rows));
    }

  private:
    platform::Screen* screen_ = nullptr;
    std::vector<std::vector<std::string>>& pauses_;
};

} // namespace

InProcessRun runHeadlessInProcess(const std::filesystem::path& machineDir,
                                  const std::string& program, std::string_view keys,
                                  std::string_view clock) {
    return runHeadlessInProcess(machineDir, program, platform::parseKeyScript(keys), clock);
}

InProcessRun runHeadlessInProcess(const std::filesystem::path& machineDir,
                                  const std::string& program,
                                  std::vector<platform::ScriptStep> script,
                                  std::string_view clock) {
    static const suite::ProgramRegistry registry = [] {
        suite::ProgramRegistry r;
        suite::registerAllPrograms(r);
        return r;
    }();
    InProcessRun run;
    PauseRecordingBackend backend(std::move(script), run.pauses);
    platform::Machine machine(machineDir, platform::loadMachineConfig(machineDir), backend,
                              platform::Clock(machineDir, clock));
    suite::Supervisor supervisor(machine, registry, true);
    run.outcome = supervisor.run(program);
    backend.finish();
    return run;
}

ChildResult runInChild(const std::function<int(std::ostream& report)>& body,
                       std::chrono::seconds limit) {
    TempDir scratch;
    const std::filesystem::path reportFile = scratch.path() / "report";
    pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        // The default action of SIGALRM ends the child.
        ::alarm(static_cast<unsigned>(limit.count()));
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
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("lost the child process");
    }
    ChildResult result;
    result.timedOut = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.report = readFile(reportFile);
    return result;
}

} // namespace vantro::testsupport
