#include "support/scenario.h"

#include <gtest/gtest.h>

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

namespace {

std::string allSnapshots(const ScenarioRun& run) {
    std::string text;
    for (const auto& snap : run.snapshots) {
        text += snap.header + "\n";
        for (const auto& row : snap.rows)
            text += row + "\n";
    }
    return text;
}

} // namespace

void expectRows(const ScenarioRun& run, const std::vector<SnapRow>& rows) {
    ASSERT_FALSE(run.snapshots.empty());
    for (const SnapRow& r : rows) {
        const std::size_t index =
            r.snap == 0 ? run.snapshots.size() : static_cast<std::size_t>(r.snap);
        ASSERT_LE(index, run.snapshots.size()) << "snap " << r.snap;
        EXPECT_EQ(run.snapshots[index - 1].row(r.row), r.text)
            << "snap " << r.snap << " row " << r.row << "\n"
            << allSnapshots(run);
    }
}

} // namespace vantro::testsupport
