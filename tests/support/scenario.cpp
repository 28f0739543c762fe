#include "support/scenario.h"

#include <fstream>
#include <sstream>

namespace vantro::testsupport {

std::vector<Snapshot> readSnapshots(const std::filesystem::path& screenFile) {
    std::vector<Snapshot> snapshots;
    std::ifstream in(screenFile);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("=== snap", 0) == 0) {
            snapshots.push_back(Snapshot{line, {}});
        } else if (!snapshots.empty() && snapshots.back().rows.size() < 25) {
            snapshots.back().rows.push_back(line);
        }
    }
    return snapshots;
}

ScenarioRun runScenario(const std::filesystem::path& machineDir, const std::string& program,
                        const std::string& keys, const std::string& clock) {
    std::filesystem::path keyFile = machineDir / "scenario.keys";
    std::filesystem::path screenFile = machineDir / "scenario.screen";
    std::ofstream(keyFile, std::ios::binary) << keys;
    ScenarioRun run;
    run.result = runVantro({"run", "--machine", machineDir.string(), "--keys", keyFile.string(),
                            "--screen", screenFile.string(), "--clock", clock, program});
    run.snapshots = readSnapshots(screenFile);
    return run;
}

} // namespace vantro::testsupport
