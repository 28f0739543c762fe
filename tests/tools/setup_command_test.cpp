/*
 * Tests the set-up command by running the tool through runVantro in a temporary directory and
 * reading back the files it writes. The hard-disk layout puts programs and data under C, while
 * --diskette splits programs onto A and data onto B. A control record is decoded from CONTROL.DAT
 * to check the stored fields. Other tests cover the refusals with exit status 1, how --force keeps
 * foreign files and a renamed file's spelling, how it moves replaced data into one backup folder,
 * and that --demo output is byte-identical across runs.
 */
#include "records/control_record.h"
#include "support/bytes.h"
#include "support/run_vantro.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <utility>
#include <vector>

namespace vantro {
namespace {

using testsupport::readFile;
using testsupport::runVantro;
using testsupport::TempDir;

// Reads a whole control file, checks it has the fixed record length and decodes it; EXPECT rather
// than ASSERT lets decoding go ahead on a wrong length so later checks still report.
records::ControlRecord controlOf(const std::filesystem::path& file) {
    std::string bytes = readFile(file);
    EXPECT_EQ(bytes.size(), records::kControlRecordLength);
    return records::decodeControlRecord(testsupport::asBytes(bytes));
}

TEST(Setup, LaysOutAHardDiskStore) {
    TempDir temp;
    auto store = temp.path() / "store";
    auto result = runVantro(
        {"setup", store.string(), "--store-name", "CORNER VIDEO", "--address1", "1 KING ST"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    // Every program, data file, template and support file of a hard-disk store lands under C.
    for (const char* name :
         {"ZORBEL.EXE", "OBRIN.EXE", "NEVRIK.EXE", "CONTROL.DAT", "JOURNAL.DAT", "CUSTFILE.DAT",
          "SUBINV.DAT", "INVENTRY.DAT", "FILEKEYS.DAT", "MASK1.DIF", "rovena.pcl", "MOKSEN"})
        EXPECT_TRUE(std::filesystem::exists(store / "C" / name)) << name;
    // A is still created as an empty directory in the hard-disk layout.
    EXPECT_TRUE(std::filesystem::is_directory(store / "A"));
    EXPECT_EQ(std::filesystem::file_size(store / "C" / "JOURNAL.DAT"), 0u);

    records::ControlRecord control = controlOf(store / "C" / "CONTROL.DAT");
    // Text fields come back space-padded to 25 characters: "CORNER VIDEO" is 12 characters
    // followed by 13 spaces.
    EXPECT_EQ(records::decodeStoreName(control), "CORNER VIDEO             ");
    EXPECT_EQ(control.addressLine1, "1 KING ST                ");
    // Without --mono the display type is 'C'.
    EXPECT_EQ(control.displayType, 'C');
    EXPECT_EQ(control.customerDrive, 'C');
    EXPECT_EQ(control.journalCount, 0);
    EXPECT_EQ(control.salesRecordCount, 0);
    EXPECT_TRUE(records::isHardDiskInstallation(control));

    std::string dif = readFile(store / "C" / "MASK1.DIF");
    // The template is written whole; a count of 182 newlines catches truncation.
    EXPECT_EQ(std::count(dif.begin(), dif.end(), '\n'), 182);
}

TEST(Setup, LaysOutADisketteStore) {
    TempDir temp;
    auto store = temp.path() / "store";
    // With --diskette, programs and template go on A and data on B, and --mono changes the display
    // type.
    ASSERT_EQ(runVantro({"setup", store.string(), "--diskette", "--mono"}).exitStatus, 0);
    EXPECT_TRUE(std::filesystem::exists(store / "A" / "OBRIN.EXE"));
    EXPECT_TRUE(std::filesystem::exists(store / "A" / "MASK1.DIF"));
    EXPECT_TRUE(std::filesystem::exists(store / "B" / "CONTROL.DAT"));
    records::ControlRecord control = controlOf(store / "B" / "CONTROL.DAT");
    EXPECT_FALSE(records::isHardDiskInstallation(control));
    EXPECT_NE(control.displayType, 'C');
    // A diskette store has no C drive, which machine.conf records.
    EXPECT_NE(readFile(store / "machine.conf").find("drive-C = missing"), std::string::npos);
}

TEST(Setup, RefusesWhatItCannotDo) {
    TempDir temp;
    auto store = temp.path() / "store";
    std::filesystem::create_directories(store);
    // A foreign file makes the store non-empty, so plain setup must refuse it.
    temp.write("store/keep.txt", "mine");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Each case has exactly one fault: x and y are fresh paths, 26 characters is one past the name
    // limit, and "" is an empty path. Each case must exit 1 and name its fault on stderr.
    for (const Case& c :
         {Case{{"setup", store.string()}, "not empty"},
          Case{{"setup", (temp.path() / "x").string(), "--store-name", std::string(26, 'N')},
               "at most 25"},
          Case{{"setup"}, "needs a directory"}, Case{{"setup", ""}, "not an empty name"},
          Case{{"setup", (temp.path() / "y").string(), "--colour"}, "unknown"}}) {
        auto result = runVantro(c.args);
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
    // --force accepts the non-empty store and still leaves keep.txt alone.
    EXPECT_EQ(runVantro({"setup", store.string(), "--force"}).exitStatus, 0);
    EXPECT_EQ(readFile(store / "keep.txt"), "mine"); // --force replaces only its own files
}

// The programs see a file whatever its case, so set-up writes the store's own spelling
// and never a second file beside it.
TEST(Setup, ForceKeepsTheStoresSpellingOfAName) {
    TempDir temp;
    auto store = temp.path() / "store";
    ASSERT_EQ(runVantro({"setup", store.string(), "--demo"}).exitStatus, 0);
    // Renaming to lower case simulates a store whose file has another spelling.
    std::filesystem::rename(store / "C" / "CUSTFILE.DAT", store / "C" / "custfile.dat");

    ASSERT_EQ(runVantro({"setup", store.string(), "--demo", "--force"}).exitStatus, 0);
    EXPECT_FALSE(std::filesystem::exists(store / "C" / "CUSTFILE.DAT"));
    EXPECT_TRUE(std::filesystem::exists(store / "C" / "custfile.dat"));
    // check must accept the store with the lower-case name.
    EXPECT_EQ(runVantro({"check", "--machine", store.string()}).exitStatus, 0);
}

// A store's data is never deleted: --force writes only the set-up's own files, and one
// holding other bytes first moves to a dated backup folder, which the command names.
TEST(Setup, ForceMovesTheDataItReplacesToABackupFolder) {
    TempDir temp;
    auto store = temp.path() / "store";
    ASSERT_EQ(runVantro({"setup", store.string()}).exitStatus, 0);
    // Kept so the backup copy can be compared with the first setup's control record.
    const std::string emptyControl = readFile(store / "C" / "CONTROL.DAT");
    // Five foreign edits follow. C/SJYTDCAT.DAT and C/CUSTFILE.DAT are among the files the demo
    // writes. The A archive, the DIF export and the printer file are not, so they must survive in
    // place.
    temp.write("store/C/SJYTDCAT.DAT", "year to date");
    temp.write("store/C/CUSTFILE.DAT", "customers");
    temp.write("store/A/SJYTDCAT.DAT", "archive");
    temp.write("store/C/EXPORT.DIF", "export");
    temp.write("store/LPT1.PRN", "printed");

    auto result = runVantro({"setup", store.string(), "--demo", "--force"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    std::vector<std::filesystem::path> backups;
    for (const auto& entry : std::filesystem::directory_iterator(store))
        if (entry.path().filename().string().starts_with("backup-")) backups.push_back(entry);
    // One --force run makes exactly one backup folder; only the length of its timestamped name is
    // checked.
    ASSERT_EQ(backups.size(), 1u);
    const std::string folder = backups[0].filename().string();
    EXPECT_EQ(folder.size(), std::string("backup-YYYYMMDD-HHMMSS").size());
    // The demo replaces every data file, the year-to-date file with its archived month
    // too; the program files and template are the same bytes.
    std::string moves;
    // stdout is compared exactly, so the order and the set of moves matter. JOURNAL.DAT is moved
    // even though it was 0 bytes, because the demo writes a non-empty journal, so its bytes
    // differ. Program files are not listed because their bytes are unchanged.
    for (const char* name : {"CUSTFILE.DAT", "INVENTRY.DAT", "SJYTDCAT.DAT", "SUBINV.DAT",
                             "FILEKEYS.DAT", "JOURNAL.DAT"})
        moves += "moved C/" + std::string(name) + " to " + folder + "/C/" + name + "\n";
    moves += "moved C/CONTROL.DAT to " + folder + "/C/CONTROL.DAT\n";
    EXPECT_EQ(result.out, moves + "store set up in " + store.string() + "\n");
    EXPECT_EQ(readFile(backups[0] / "C" / "CUSTFILE.DAT"), "customers");
    EXPECT_EQ(readFile(backups[0] / "C" / "CONTROL.DAT"), emptyControl);
    EXPECT_NE(readFile(store / "C" / "CUSTFILE.DAT"), "customers");
    EXPECT_EQ(readFile(backups[0] / "C" / "SJYTDCAT.DAT"), "year to date");
    // Files outside the set-up's own list stay with their bytes untouched.
    for (const auto& [file, bytes] : std::initializer_list<std::pair<const char*, const char*>>{
             {"A/SJYTDCAT.DAT", "archive"}, {"C/EXPORT.DIF", "export"}, {"LPT1.PRN", "printed"}})
        EXPECT_EQ(readFile(store / file), bytes) << file;
}

TEST(Setup, TheDemoStoreIsTheSameEveryTime) {
    TempDir temp;
    auto first = temp.path() / "one";
    auto second = temp.path() / "two";
    ASSERT_EQ(runVantro({"setup", first.string(), "--demo"}).exitStatus, 0);
    ASSERT_EQ(runVantro({"setup", second.string(), "--demo"}).exitStatus, 0);
    // All six data files must be non-empty and equal byte for byte between the two stores.
    for (const char* name : {"CONTROL.DAT", "JOURNAL.DAT", "CUSTFILE.DAT", "SUBINV.DAT",
                             "INVENTRY.DAT", "FILEKEYS.DAT"}) {
        std::string bytes = readFile(first / "C" / name);
        EXPECT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(bytes, readFile(second / "C" / name)) << name;
    }
    records::ControlRecord control = controlOf(first / "C" / "CONTROL.DAT");
    // The record counts in the control file must match the file sizes: 36 bytes per journal record
    // and 25 per SUBINV record, so 3 journal records means a 108-byte JOURNAL.DAT.
    EXPECT_EQ(control.journalCount * 36,
              static_cast<int>(readFile(first / "C" / "JOURNAL.DAT").size()));
    EXPECT_EQ(control.salesRecordCount * 25,
              static_cast<int>(readFile(first / "C" / "SUBINV.DAT").size()));
}

} // namespace
} // namespace vantro
