#pragma once

#include "support/run_vantro.h"
#include "support/test_store.h"

#include <cstddef>
#include <filesystem>
#include <map>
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

// Runs `program` headless on the machine directory with the key script, at the
// given clock ("MM-DD-YYYY HH:MM:SS").
ScenarioRun runScenario(const std::filesystem::path& machineDir, const std::string& program,
                        const std::string& keys, const std::string& clock = "11-30-2026 18:00:00");

// A row a snapshot should show: snapshot 1 onward, 0 for the screen at the end.
struct SnapRow {
    int snap;
    int row;
    std::string text;
};

// Every snapshot of a run as text, for the message of a failed check.
std::string screensOf(const ScenarioRun& run);

// Checks the rows against the run's snapshots.
void expectRows(const ScenarioRun& run, const std::vector<SnapRow>& rows);
// Checks how the run ended ("ended: ..."), then the rows.
void expectRun(const ScenarioRun& run, const std::string& outcome,
               const std::vector<SnapRow>& rows);

// Every record of a file is as it was, but for the records the run wrote (record
// number to bytes).
void expectOnlyTheseRecords(const std::string& before, const std::string& after,
                            std::size_t recordLength, const std::map<int, std::string>& written,
                            const char* file);

// Files of a store by name, as they stood before a run.
using StoreFiles = std::map<std::string, std::string>;
StoreFiles readStoreFiles(const TestStore& store, const std::vector<std::string>& names);

// What a run may write to the files read before it; every other byte stays as it was.
struct AllowedWrites {
    // The counter of the control record the run sets (its field name, for example
    // "journalCount") and its value after the run.
    std::string counter = {};
    int count = 0;
    // Records a run writes to a record file: record number to bytes.
    struct Records {
        std::size_t recordLength;
        std::map<int, std::string> written;
    };
    std::map<std::string, Records> records = {};
};

// Checks every file of `before` against the store: CONTROL.DAT and the record files as
// `writes` allows, every other file unchanged.
void expectOnlyWrites(const StoreFiles& before, const TestStore& store,
                      const AllowedWrites& writes);

} // namespace vantro::testsupport
