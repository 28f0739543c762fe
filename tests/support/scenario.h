#pragma once

#include "support/test_support.h"

#include <filesystem>
#include <string>
#include <vector>

// Headless runs of a program on a machine directory, and what they left behind.
namespace vantro::testsupport {

// One snapshot of a --screen file: its header line and 25 rows.
struct Snapshot {
    std::string header;
    std::vector<std::string> rows; // rows[0] is screen row 1

    const std::string& row(int n) const { return rows.at(static_cast<std::size_t>(n - 1)); }
};

std::vector<Snapshot> readSnapshots(const std::filesystem::path& screenFile);

struct ScenarioRun {
    CommandResult result;
    std::vector<Snapshot> snapshots; // the last one is the screen at the end

    const Snapshot& last() const { return snapshots.back(); }
};

// A row a snapshot should show: snap counts from 1, 0 is the screen at the end.
struct SnapRow {
    int snap;
    int row;
    std::string text;
};

// Checks every row against the run's snapshots; a mismatch shows them all.
void expectRows(const ScenarioRun& run, const std::vector<SnapRow>& rows);

// Runs `program` headless on the machine directory with the key script, at the
// given clock ("MM-DD-YYYY HH:MM:SS").
ScenarioRun runScenario(const std::filesystem::path& machineDir, const std::string& program,
                        const std::string& keys, const std::string& clock = "11-30-2026 18:00:00");

} // namespace vantro::testsupport
