#include "support/scenario.h"

#include "support/test_store.h"

#include <gtest/gtest.h>

#include <algorithm>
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

std::string screensOf(const ScenarioRun& run) {
    std::string text;
    for (const auto& snap : run.snapshots) {
        text += snap.header + "\n";
        for (const auto& row : snap.rows)
            text += row + "\n";
    }
    return text;
}

void expectRows(const ScenarioRun& run, const std::vector<SnapRow>& rows) {
    ASSERT_FALSE(run.snapshots.empty());
    for (const SnapRow& r : rows) {
        const std::size_t index =
            r.snap == 0 ? run.snapshots.size() : static_cast<std::size_t>(r.snap);
        ASSERT_LE(index, run.snapshots.size()) << "snap " << r.snap;
        EXPECT_EQ(run.snapshots[index - 1].row(r.row), r.text)
            << "snap " << r.snap << " row " << r.row << "\n"
            << screensOf(run);
    }
}

void expectOnlyTheseRecords(const std::string& before, const std::string& after,
                            std::size_t recordLength, const std::map<int, std::string>& written,
                            const char* file) {
    std::size_t records = std::max(before.size(), after.size()) / recordLength;
    for (const auto& [n, bytes] : written)
        records = std::max(records, static_cast<std::size_t>(n));
    for (std::size_t n = 1; n <= records; ++n) {
        auto found = written.find(static_cast<int>(n));
        const std::string expected =
            found != written.end() ? found->second : recordBytes(before, recordLength, n);
        EXPECT_EQ(recordBytes(after, recordLength, n), expected) << file << " record " << n;
    }
}

} // namespace vantro::testsupport
