/*
 * Runs a program under the vantro binary from a key file, reads back the screens it recorded, and
 * checks them and the store files against what a test expects. runScenario writes the keys into
 * the machine directory, runs the binary with --keys, --screen and --clock, and parses the screen
 * file into snapshots. expectRun checks the last line on standard error and chosen snapshot rows.
 * readStoreFiles captures files before a run, so that expectOnlyWrites can afterwards confine
 * every change to the allowed records or the one allowed control counter.
 */
#include "support/scenario.h"

#include "records/control_record.h"
#include "support/record_files.h"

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
        // A line starting with "=== snap" opens a snapshot and becomes its header. Up to 25 lines
        // after it are its rows; further lines, and any lines before the first header, are
        // dropped.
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
        // Snap 0 means the last snapshot; other numbers count from 1, so snap 2 is element 1 of
        // the vector.
        const std::size_t index =
            r.snap == 0 ? run.snapshots.size() : static_cast<std::size_t>(r.snap);
        ASSERT_LE(index, run.snapshots.size()) << "snap " << r.snap;
        EXPECT_EQ(run.snapshots[index - 1].row(r.row), r.text)
            << "snap " << r.snap << " row " << r.row << "\n"
            << screensOf(run);
    }
}

void expectRun(const ScenarioRun& run, const std::string& outcome,
               const std::vector<SnapRow>& rows) {
    EXPECT_EQ(run.result.lastErrorLine(), outcome) << screensOf(run);
    expectRows(run, rows);
}

void expectOnlyTheseRecords(const std::string& before, const std::string& after,
                            std::size_t recordLength, const std::map<int, std::string>& written,
                            const char* file) {
    // Checks every record up to the largest of the old file, the new file and the highest written
    // record number, so a file grown by a written record 12 is checked up to 12. Records not
    // written must equal their old bytes, and those past the old end must be empty.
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

StoreFiles readStoreFiles(const TestStore& store, const std::vector<std::string>& names) {
    StoreFiles files;
    for (const std::string& name : names)
        files[name] = store.read(name);
    return files;
}

namespace {

void expectControlChangedOnlyIn(const std::string& before, const std::string& after,
                                const std::string& counter, int count) {
    const auto& fields = records::controlRecordFields;
    // The counter's field is taken as a pointer to an int16 member of the control record; std::get
    // throws if that field holds another member type.
    const auto member =
        std::get<std::int16_t records::ControlRecord::*>(fieldNamed(fields, counter).member);
    ASSERT_EQ(after.size(), records::kControlRecordLength) << "CONTROL.DAT";
    EXPECT_EQ(records::decodeControlRecord(asBytes(after)).*member, count) << counter;
    // Zeroing the counter field in both versions lets the rest of the record be compared byte for
    // byte.
    EXPECT_EQ(withoutField(after, fields, counter), withoutField(before, fields, counter))
        << "the control record changed beyond its " << counter;
}

} // namespace

void expectOnlyWrites(const StoreFiles& before, const TestStore& store,
                      const AllowedWrites& writes) {
    // Only files captured in before are checked, so a file the run creates is not seen here.
    for (const auto& [name, was] : before) {
        const std::string now = store.read(name);
        // With a named counter, CONTROL.DAT may change only in that counter, and only to count;
        // without one, it is handled like any other file.
        if (name == "CONTROL.DAT" && !writes.counter.empty()) {
            expectControlChangedOnlyIn(was, now, writes.counter, writes.count);
        } else if (const auto records = writes.records.find(name);
                   records != writes.records.end()) {
            expectOnlyTheseRecords(was, now, records->second.recordLength, records->second.written,
                                   name.c_str());
        } else {
            EXPECT_EQ(now, was) << name << " changed";
        }
    }
}

} // namespace vantro::testsupport
