/*
 * Tests NEVRIK, the screen shown when a write finds its disk full. One test reaches it from
 * VOSKER's index rebuild on a store whose machine settings give each drive's state; it uses
 * followIntoNevrik, which writes the keys to a file, runs the program with a fixed clock and reads
 * back the screen snapshots. The other starts NEVRIK by name and checks its general message.
 */
#include "records/customer_record.h"
#include "support/scenario.h"
#include "support/test_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantro {
namespace {

using testsupport::SnapRow;

// Runs `program` and follows it into NEVRIK, typing `keys`.
testsupport::ScenarioRun followIntoNevrik(const testsupport::TestStore& store,
                                          const std::string& program, const std::string& keys) {
    // The key file and the screen file both live in this directory, so the snapshots are read
    // before it goes out of scope.
    testsupport::TempDir temp;
    const auto keyFile = temp.write("keys.txt", keys);
    const auto screenFile = temp.path() / "screen.txt";
    testsupport::ScenarioRun run;
    // The fixed clock keeps any dated text on the screens the same on every run.
    run.result = testsupport::runVantro({"run", "--machine", store.machine().string(), "--keys",
                                         keyFile.string(), "--screen", screenFile.string(),
                                         "--clock", "11-30-2026 18:00:00", "--follow", program});
    run.snapshots = testsupport::readSnapshots(screenFile);
    return run;
}

TEST(Nevrik, AFullDiskNamesTheDriveTheChangeNotMadeAndEachDrivesFreeSpace) {
    testsupport::TestStore store;
    store.write("CUSTFILE.DAT",
                testsupport::recordFile(std::vector{testsupport::customerRecord(1, "ADAMS")},
                                        records::encodeCustomerRecord));
    // Drive A, set as missing, is shown as "not ready", and B's 1234 is shown as 1,234.
    store.addMachineSettings("drive-A = missing\ndrive-B-free = 1234\ndrive-C-free = 10000");

    // The index rebuild finds the disk full and starts NEVRIK; a key leads to the menu.
    auto run = followIntoNevrik(store, "VOSKER", "C{Snap}x{Snap}{F10}Y");
    // With fewer than two snapshots the run stopped early; its error text explains why, and the
    // assert keeps the indexing below in range.
    ASSERT_GE(run.snapshots.size(), 2u) << run.result.err;
    // Only the header's start is compared: the snapshot number and the program on screen.
    EXPECT_EQ(run.snapshots[0].header.substr(0, 20), "=== snap 1 NEVRIK cu");
    testsupport::expectRows(
        run, {{1, 1, "                       D I S K   F U L L"},
              {1, 4, "Drive C: is full. The change to C:FILEKEYS.NEW was not made;"},
              {1, 5, "nothing else was lost."},
              {1, 8, "  A:  not ready"},
              {1, 9, "  B:                1,234 bytes"},
              {1, 10, "  C:                   94 bytes"},
              {1, 16, "Press any key for the main menu"}});
    // The key after the second snap moves to OBRIN; F10 then Y leaves it, which gives the exit
    // line.
    EXPECT_EQ(run.snapshots[1].header.substr(0, 19), "=== snap 2 OBRIN cu");
    EXPECT_EQ(run.result.lastErrorLine(), "ended: exit");
}

TEST(Nevrik, StartedByNameItTellsWhatItCanAndLeadsToTheMenu) {
    testsupport::TestStore store;
    // With no failed write to report, only the general wording is checked; x ends the run as OBRIN
    // starts.
    auto run = testsupport::runScenario(store.machine(), "NEVRIK", "{Snap}x");
    EXPECT_EQ(run.result.lastErrorLine(), "ended: start OBRIN");
    testsupport::expectRows(run, {{1, 4, "A write found its disk full and was not made;"},
                                  {1, 5, "nothing else was lost."}});
}

} // namespace
} // namespace vantro
