/*
 * Runs programs headless inside the test process with the full program registry and records the
 * screen at each pause. PauseRecordingBackend is a HeadlessBackend that keeps the screen it is
 * attached to. At every pause it turns a snapshot of that screen into rows and appends them to the
 * run's pauses. runHeadlessInProcess wires the backend to a Machine and to a Supervisor that ends
 * at outside programs.
 */
#include "support/in_process.h"

#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/headless/snapshot.h"
#include "platform/pc/machine.h"
#include "suite/all_programs.h"

#include <sstream>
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
        // The screen is kept for pause to read, and the base class still receives the call to do
        // its own attaching.
        screen_ = &screen;
        HeadlessBackend::attach(screen);
    }
    // The pause length is ignored and the base pause is not called, so a pause only records the
    // screen.
    void pause(int) override {
        // pause relies on attach having run first, because screen_ is null until then.
        std::istringstream text(platform::snapshotText(*screen_, 0, "", false));
        std::vector<std::string> rows;
        std::string line;
        // The first line of the snapshot text is a header and not a screen row, so rows[0] holds
        // row 1.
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
    InProcessRun run;
    // The backend appends to run.pauses by reference; both live until the return below.
    PauseRecordingBackend backend(std::move(script), run.pauses);
    platform::Machine machine(machineDir, platform::loadMachineConfig(machineDir), backend,
                              platform::Clock(machineDir, clock));
    suite::Supervisor supervisor(machine, allPrograms(), true);
    run.outcome = supervisor.run(program);
    backend.finish();
    return run;
}

std::vector<std::string> rowAtEachPause(const InProcessRun& run, int row) {
    std::vector<std::string> rows;
    for (const auto& screen : run.pauses)
        rows.push_back(screen.at(static_cast<std::size_t>(row - 1)));
    return rows;
}

const suite::ProgramRegistry& allPrograms() {
    // The registry is built on the first call only and shared by every later run; a static local's
    // initialisation runs once even under threads.
    static const suite::ProgramRegistry registry = [] {
        suite::ProgramRegistry r;
        suite::registerAllPrograms(r);
        return r;
    }();
    return registry;
}

} // namespace vantro::testsupport
