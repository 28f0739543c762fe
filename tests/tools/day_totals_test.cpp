// Closing a day from a tool: the stored year plus the day, saved and archived on a hard
// disk exactly as the end-of-day reports save it.
#include "records/year_to_date_file.h"
#include "support/test_support.h"
#include "tools/disk_record_io.h"
#include "tools/record_transfer.h"
#include "tools/setup_command.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

namespace vantro {
namespace {

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::TempDir;

constexpr int kSlot = 5, kCopySlot = 6;

// The amount goes into the first value of the first record and the count into the first value of
// the second record; every record carries the same date word.
records::CategoryTotalsSet rentalsOfA(float count, float amount, std::int16_t date) {
    records::CategoryTotalsSet set;
    set.records[0].values[0] = amount;
    set.records[1].values[0] = count;
    for (auto& record : set.records)
        record.dateWord = date;
    return set;
}

// Concatenates the encoded records in order, giving the bytes the file is expected to hold for one
// set.
std::string bytesOf(const records::CategoryTotalsSet& set) {
    std::string bytes;
    for (const auto& record : set.records) {
        const auto encoded = records::encodeCategoryRecord(record);
        bytes.append(encoded.begin(), encoded.end());
    }
    return bytes;
}

class DayTotals : public testing::Test {
  protected:
    // Creates a fresh store under the temporary directory through the setup command, so each test
    // starts from the files set-up writes; a nonzero status aborts with set-up's error text.
    void SetUp() override {
        std::ostringstream out, err;
        ASSERT_EQ(tools::runSetupCommand({machine.string()}, out, err), 0) << err.str();
    }

    // Opens the machine's disk anew for each call and returns the year totals that saveDayTotals
    // hands back after adding the day.
    records::CategoryTotalsSet closeDay(const records::CategoryTotalsSet& day, std::int16_t date) {
        tools::MachineDisk disk(machine);
        tools::DiskRecordIo io(disk.disk());
        return records::saveDayTotals(io, file, day, date);
    }

    TempDir temp;
    fs::path machine = temp.path() / "store";
    fs::path yearToDate = machine / "C" / "SJYTDCAT.DAT";
    records::YearToDateFile file{
        .drive = "C:", .archivesDays = true, .slot = kSlot, .copySlot = kCopySlot};
};

TEST_F(DayTotals, EachClosedDayIsTheYearSoFarAndIsArchivedBehindIt) {
    closeDay(rentalsOfA(2, 5, 0), 305);
    const records::CategoryTotalsSet second = closeDay(rentalsOfA(3, 7.5f, 0), 306);
    // Worked: counts 2 + 3 = 5 and amounts 5 + 7.5 = 12.5, dated with the second day, 306.
    EXPECT_EQ(bytesOf(second), bytesOf(rentalsOfA(5, 12.5f, 306)));
    // A new file's year starts at zero; then the year, then each day.
    EXPECT_EQ(readFile(yearToDate),
              bytesOf(second) + bytesOf(rentalsOfA(2, 5, 305)) + bytesOf(second));
    // No working copy remains at the TMP name after a successful close.
    EXPECT_FALSE(fs::exists(machine / "C" / "SJYTDCAT.TMP"));
}

// Whatever is at the working copy's name stays as it was, and so does the year.
TEST_F(DayTotals, AnythingInTheWayIsNeverEmptiedNorFollowedAndNothingChanges) {
    const fs::path copy = machine / "C" / "SJYTDCAT.TMP";
    const fs::path outside = temp.path() / "outside";
    const struct {
        const char* what;
        std::function<void()> put;
        std::function<void()> expectUntouched;
    } cases[] = {
        {"a file", [&] { temp.write("store/C/SJYTDCAT.TMP", "someone's file"); },
         [&] { EXPECT_EQ(readFile(copy), "someone's file"); }},
        {"a dangling link", [&] { fs::create_symlink(outside, copy); },
         [&] {
             EXPECT_TRUE(fs::is_symlink(copy));
             // The link is not followed: nothing is created at its target.
             EXPECT_FALSE(fs::exists(outside));
         }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(copy.c_str(), 0644), 0); },
         [&] { EXPECT_TRUE(fs::is_fifo(copy)); }},
    };
    // One day is closed first so the year file exists; its bytes are the baseline that every
    // refused close must leave unchanged.
    closeDay(rentalsOfA(2, 5, 0), 305);
    const std::string before = readFile(yearToDate);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.put();
        EXPECT_THROW(closeDay(rentalsOfA(3, 7.5f, 0), 306), std::runtime_error);
        c.expectUntouched();
        EXPECT_EQ(readFile(yearToDate), before);
        // Clears the obstacle so the next case starts with the TMP name free.
        fs::remove(copy);
    }
}

} // namespace
} // namespace vantro
