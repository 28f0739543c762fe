/*
 * Tests the check command by running it and the setup command in the same process on demo stores,
 * then comparing every file of drives A to C before and after. A table of damages, each applied to
 * drive C with the words its finding must contain and whether a repair can mend it, drives two
 * tests: one that each fault is found, and one that --repair either brings back the sound bytes
 * while keeping the damaged files in a backup- folder, or changes nothing. Further tests cover
 * obstacles at the repair's working file name, files longer than any record number reaches, and
 * bad command lines.
 */
#include "records/byte_fields.h"
#include "support/test_support.h"
#include "tools/check_command.h"
#include "tools/setup_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <sys/stat.h>

namespace vantro {
namespace {

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::TempDir;

struct CheckRun {
    int status;
    std::string out;
    std::string err;
};

// Returns the exit status and both captured streams; repair adds --repair to the arguments.
CheckRun check(const fs::path& machine, bool repair = false) {
    std::vector<std::string> args{"--machine", machine.string()};
    if (repair) args.push_back("--repair");
    std::ostringstream out, err;
    const int status = tools::runCheckCommand(args, out, err);
    return {status, out.str(), err.str()};
}

void writeFile(const fs::path& file, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete when the function returns.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The value is written with putInt16 at a byte offset of the whole file, in the byte order that
// putInt16 uses.
void patchInt16(const fs::path& file, std::size_t offset, std::int16_t value) {
    std::string bytes = readFile(file);
    std::span<std::uint8_t> all(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
    records::putInt16(all, offset, value);
    writeFile(file, bytes);
}

// A year-to-date file of two sets: the year's (a zero set) and one archived day.
std::string yearToDateFile() {
    // Eight 254-byte records make two sets of four, and the first set is left all zeros.
    std::string bytes(8 * 254, '\0');
    for (std::size_t r = 4; r < 8; ++r)
        bytes[r * 254 + 252] = 78; // day 334
    return bytes;
}

// Every file of the store's drives, by its path in the machine directory.
std::map<std::string, std::string> driveFiles(const fs::path& machine) {
    std::map<std::string, std::string> files;
    for (const char* drive : {"A", "B", "C"}) {
        // A drive folder that does not exist is skipped; only the files directly in each drive are
        // read.
        if (!fs::is_directory(machine / drive)) continue;
        for (const auto& entry : fs::directory_iterator(machine / drive))
            files[fs::relative(entry.path(), machine).string()] = readFile(entry.path());
    }
    return files;
}

// The files whose bytes differ, or which only one side has.
std::vector<std::string> differences(const std::map<std::string, std::string>& a,
                                     const std::map<std::string, std::string>& b) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : a) {
        // Names in a that differ or are missing from b come first, then names found only in b.
        if (!b.contains(name) || b.at(name) != bytes) names.push_back(name);
    }
    for (const auto& [name, bytes] : b) {
        if (!a.contains(name)) names.push_back(name);
    }
    return names;
}

fs::path demoStore(const TempDir& temp) {
    const fs::path machine = temp.path() / "store";
    std::ostringstream out, err;
    EXPECT_EQ(tools::runSetupCommand({machine.string(), "--demo"}, out, err), 0) << err.str();
    // The year-to-date file written here replaces whatever setup put there, so every damage starts
    // from the same two sets.
    writeFile(machine / "C" / "SJYTDCAT.DAT", yearToDateFile());
    return machine;
}

std::vector<fs::path> backupFolders(const fs::path& machine) {
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(machine)) {
        // Repairs keep their originals in folders whose names begin with "backup-" at the top of
        // the machine directory.
        if (entry.path().filename().string().starts_with("backup-")) folders.push_back(entry);
    }
    return folders;
}

TEST(Check, TheDemoStoresAndAnEmptyStoreAreSound) {
    // A demo store on a hard disk, a demo store on diskettes, and a store with no data.
    for (std::vector<std::string> options :
         {std::vector<std::string>{"--demo"}, {"--demo", "--diskette"}, {}}) {
        TempDir temp;
        const fs::path machine = temp.path() / "store";
        options.insert(options.begin(), machine.string());
        std::ostringstream out, err;
        ASSERT_EQ(tools::runSetupCommand(options, out, err), 0) << err.str();
        const CheckRun run = check(machine);
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(run.out, "check: the store is sound\n");
    }
}

struct Damage {
    std::string name;
    std::function<void(const fs::path& drive)> apply; // on drive C of a demo store
    std::string finding;
    bool repairable;
};

// Customer 1 (ADAMS) is the first record number in the chain of A, block 1, which has
// free slots from slot 3 on; customer 26 is deleted.
const std::vector<Damage>& damages() {
    // Offsets match the findings: 11 * 36 + 2 is offset 2 of the 12th 36-byte journal record, 2 *
    // 25 + 7 offset 7 of the 3rd 25-byte sales record, 25 * 154 + 2 offset 2 of the 26th customer
    // record, and 252 the link at the end of the first 254-byte index block.
    static const std::vector<Damage> table = {
        {"a second customer file in other capitals",
         [](const fs::path& c) { fs::copy_file(c / "CUSTFILE.DAT", c / "custfile.dat"); },
         "C:CUSTFILE.DAT: names that differ only in case (", false},
        {"missing journal", [](const fs::path& c) { fs::remove(c / "JOURNAL.DAT"); },
         "JOURNAL.DAT: missing", false},
        {"short control record",
         [](const fs::path& c) {
             // 100 bytes are short of the control record's 128, and cutting cannot mend that.
             writeFile(c / "CONTROL.DAT", readFile(c / "CONTROL.DAT").substr(0, 100));
         },
         "CONTROL.DAT: 100 bytes, shorter than its record of 128", false},
        {"control record with a partial record",
         [](const fs::path& c) {
             // Two bytes after the one whole record can be cut off, so this is repairable.
             writeFile(c / "CONTROL.DAT", readFile(c / "CONTROL.DAT") + "xy");
         },
         "CONTROL.DAT: a partial last record of 2 bytes behind 1 whole records", true},
        {"drive letter",
         [](const fs::path& c) {
             std::string control = readFile(c / "CONTROL.DAT");
             // Byte 97 holds customerDrive, so the letter X is reported as outside A to C.
             control[97] = 'X';
             writeFile(c / "CONTROL.DAT", control);
         },
         "CONTROL.DAT: customerDrive is \"X\", not a drive A to C", false},
        {"partial journal record",
         [](const fs::path& c) {
             // Twenty bytes behind the journal's 130 whole 36-byte records form a partial record
             // that a repair cuts off.
             writeFile(c / "JOURNAL.DAT", readFile(c / "JOURNAL.DAT") + std::string(20, '\1'));
         },
         "JOURNAL.DAT: a partial last record of 20 bytes behind 130 whole records", true},
        {"journal count", [](const fs::path& c) { patchInt16(c / "CONTROL.DAT", 106, 900); },
         "CONTROL.DAT: journalCount 900 is beyond the 130 records of JOURNAL.DAT", true},
        {"sales count", [](const fs::path& c) { patchInt16(c / "CONTROL.DAT", 104, 227); },
         "CONTROL.DAT: salesRecordCount 227 is beyond the 226 records of C:SUBINV.DAT", true},
        {"journal day", [](const fs::path& c) { patchInt16(c / "JOURNAL.DAT", 11 * 36 + 2, 400); },
         "JOURNAL.DAT record 12: day 400 is not a day of the year", false},
        {"sales month", [](const fs::path& c) { patchInt16(c / "SUBINV.DAT", 2 * 25 + 7, 13); },
         "C:SUBINV.DAT record 3: month 13 of the sale is not a month", false},
        {"sales day", [](const fs::path& c) { patchInt16(c / "SUBINV.DAT", 2 * 25 + 9, 40); },
         "C:SUBINV.DAT record 3: day 40 of the sale is not a day", false},
        {"customer number",
         [](const fs::path& c) { patchInt16(c / "CUSTFILE.DAT", 25 * 154 + 2, 25); },
         "C:CUSTFILE.DAT record 26: customer number 25 is neither 0 nor 26", false},
        {"unusual zero",
         [](const fs::path& c) { patchInt16(c / "JOURNAL.DAT", 4 * 36 + 4 + 2, 0x0012); },
         "JOURNAL.DAT record 5: cash is an unusual zero (bytes ", false},
        {"index cycle",
         [](const fs::path& c) {
             std::string block83(254, '\0');
             block83[252] = 83; // links to itself
             writeFile(c / "FILEKEYS.DAT", readFile(c / "FILEKEYS.DAT") + block83);
             // Setting the first block's link to 83 leads the chain under A into the new block,
             // which links to itself.
             patchInt16(c / "FILEKEYS.DAT", 252, 83);
         },
         "FILEKEYS.DAT block 83: the chain of customer names under A loops back to block 83", true},
        {"index link into the category totals",
         [](const fs::path& c) { patchInt16(c / "FILEKEYS.DAT", 252, 80); },
         "FILEKEYS.DAT block 1: links to record 80, which holds the day's category totals", true},
        {"index link beyond the end",
         [](const fs::path& c) { patchInt16(c / "FILEKEYS.DAT", 252, 500); },
         "FILEKEYS.DAT block 1: links to record 500, beyond the end of the file", true},
        {"customer not filed", [](const fs::path& c) { patchInt16(c / "FILEKEYS.DAT", 0, 0); },
         "is not filed under A", true},
        {"deleted customer filed",
         [](const fs::path& c) { patchInt16(c / "FILEKEYS.DAT", 10, 26); },
         "FILEKEYS.DAT: the index is out of date: customer 26 is filed under A but is not a "
         "customer in use",
         true},
        {"customer filed twice", [](const fs::path& c) { patchInt16(c / "FILEKEYS.DAT", 10, 1); },
         "is filed 2 times under A", true},
        {"year-to-date set cut short",
         [](const fs::path& c) {
             // A ninth whole record breaks the sets of four, and no cut can mend that.
             writeFile(c / "SJYTDCAT.DAT", yearToDateFile() + std::string(254, '\0'));
         },
         "C:SJYTDCAT.DAT: 9 records, not whole sets of four", false},
        {"year-to-date partial record",
         [](const fs::path& c) {
             // Ten bytes after the eight whole records are a partial record and can be cut off.
             writeFile(c / "SJYTDCAT.DAT", yearToDateFile() + std::string(10, '\0'));
         },
         "C:SJYTDCAT.DAT: a partial last record of 10 bytes behind 8 whole records", true},
        {"year-to-date set date",
         [](const fs::path& c) { patchInt16(c / "SJYTDCAT.DAT", 5 * 254 + 252, 400); },
         "C:SJYTDCAT.DAT record 6: set date 400 is not a day of the year", false},
        {"year-to-date set of mixed dates",
         [](const fs::path& c) { patchInt16(c / "SJYTDCAT.DAT", 5 * 254 + 252, 333); },
         "C:SJYTDCAT.DAT records 5-8: the records of the set carry different dates", false},
        {"archived day dated 0",
         [](const fs::path& c) {
             // Records 4 to 7 are the second set, the archived day, dated 0 in all four.
             for (int r = 4; r < 8; ++r)
                 patchInt16(c / "SJYTDCAT.DAT", r * 254 + 252, 0);
         },
         "C:SJYTDCAT.DAT records 5-8: an archived day dated 0", false},
    };
    return table;
}

TEST(Check, FindsEachFaultOfADamagedStore) {
    for (const Damage& damage : damages()) {
        TempDir temp;
        const fs::path machine = demoStore(temp);
        damage.apply(machine / "C");
        const CheckRun run = check(machine);
        // Status 2 means the check found faults.
        EXPECT_EQ(run.status, 2) << damage.name << "\n" << run.out << run.err;
        EXPECT_NE(run.out.find(damage.finding), std::string::npos) << damage.name << "\n"
                                                                   << run.out;
        // Without --repair, the words ", none of them mended" appear exactly for the damages the
        // table marks as not repairable.
        EXPECT_EQ(run.out.find(", none of them mended") == std::string::npos, damage.repairable)
            << damage.name << "\n"
            << run.out;
    }
}

// A repair gives back the store as it was before the damage, with every file it changed
// kept byte for byte in the backup folder; what it cannot mend it leaves untouched.
TEST(Check, RepairMendsWhatLosesNothingAndKeepsTheOriginals) {
    for (const Damage& damage : damages()) {
        TempDir temp;
        const fs::path machine = demoStore(temp);
        // The drive files of the sound store are saved before the damage, so a repair can be
        // checked byte for byte against them.
        const auto sound = driveFiles(machine);
        damage.apply(machine / "C");
        const auto damaged = driveFiles(machine);

        const CheckRun run = check(machine, true);
        const auto folders = backupFolders(machine);
        // An unmendable damage leaves status 2, every file as damaged and no backup folder.
        if (!damage.repairable) {
            EXPECT_EQ(run.status, 2) << damage.name << "\n" << run.out << run.err;
            EXPECT_EQ(differences(driveFiles(machine), damaged), std::vector<std::string>{})
                << damage.name;
            EXPECT_TRUE(folders.empty()) << damage.name;
            continue;
        }
        EXPECT_EQ(run.status, 0) << damage.name << "\n" << run.out << run.err;
        EXPECT_NE(run.out.find("after the repairs the store is sound"), std::string::npos)
            << run.out;
        // A plain check after the repair finds nothing.
        EXPECT_EQ(check(machine).status, 0) << damage.name;
        EXPECT_EQ(differences(driveFiles(machine), sound), std::vector<std::string>{})
            << damage.name;
        ASSERT_EQ(folders.size(), 1u) << damage.name;
        const auto backedUp = driveFiles(folders.front());
        EXPECT_FALSE(backedUp.empty()) << damage.name;
        // Every file the damage changed is kept in the one backup folder with its damaged bytes.
        for (const std::string& file : differences(damaged, sound)) {
            ASSERT_TRUE(backedUp.contains(file)) << damage.name << " " << file;
            EXPECT_TRUE(backedUp.at(file) == damaged.at(file)) << damage.name << " " << file;
        }
    }
}

// Anything at a working file's name (whatever its case or kind), or too little room for
// the new files, stops the repair before it changes a byte; what is in the way stays.
TEST(Check, ReportsWhatStopsTheRepairAndChangesNothing) {
    struct Obstacle {
        const char* name;
        std::function<void(const fs::path& drive)> place;
        std::string error;
    };
    const std::vector<Obstacle> obstacles{
        {"someone's file", [](const fs::path& c) { writeFile(c / "CONTROL.CHK", "theirs"); },
         "CONTROL.CHK is in the way"},
        {"the name in other capitals",
         [](const fs::path& c) { writeFile(c / "control.chk", "theirs"); },
         "CONTROL.CHK is in the way"},
        {"a dangling link",
         [](const fs::path& c) { fs::create_symlink(c / ".." / "outside", c / "CONTROL.CHK"); },
         "CONTROL.CHK is in the way"},
        {"a FIFO", [](const fs::path& c) { ASSERT_EQ(mkfifo((c / "CONTROL.CHK").c_str(), 0600), 0); },
         "CONTROL.CHK is in the way"},
        // Room for the control record, not for the journal cut after it.
        {"a nearly full disk",
         [](const fs::path& c) {
             // 200 free bytes on C hold the 128-byte control record but not the cut journal
             // written after it.
             std::ofstream(c / ".." / "machine.conf", std::ios::app) << "drive-C-free = 200\n";
         },
         "bytes on drive C, it has 200 free; nothing was repaired"},
    };
    for (const Obstacle& obstacle : obstacles) {
        TempDir temp;
        const fs::path machine = demoStore(temp);
        // A bad journalCount and a partial journal record give the repair two files to rewrite, so
        // there is work for the obstacle to block.
        patchInt16(machine / "C" / "CONTROL.DAT", 106, 900);
        writeFile(machine / "C" / "JOURNAL.DAT", readFile(machine / "C" / "JOURNAL.DAT") + "part");
        const auto control = readFile(machine / "C" / "CONTROL.DAT");
        const auto journal = readFile(machine / "C" / "JOURNAL.DAT");
        obstacle.place(machine / "C");
        // symlink_status sees a dangling link as a link rather than as nothing, so the test can
        // check the obstacle's kind is unchanged afterwards.
        const auto inTheWay = fs::symlink_status(machine / "C" / "CONTROL.CHK").type();

        const CheckRun blocked = check(machine, true);
        // Status 1 means the command stopped with an error, unlike status 2 for findings.
        EXPECT_EQ(blocked.status, 1) << obstacle.name;
        EXPECT_NE(blocked.err.find(obstacle.error), std::string::npos) << blocked.err;
        EXPECT_EQ(readFile(machine / "C" / "CONTROL.DAT"), control) << obstacle.name;
        EXPECT_EQ(readFile(machine / "C" / "JOURNAL.DAT"), journal) << obstacle.name;
        EXPECT_EQ(fs::symlink_status(machine / "C" / "CONTROL.CHK").type(), inTheWay) << obstacle.name;
        // The dangling link's target must not be created by a write through the link.
        EXPECT_FALSE(fs::exists(machine / "outside")) << obstacle.name;
        EXPECT_TRUE(backupFolders(machine).empty()) << obstacle.name;
    }
}

// Records behind the last record number are reported with their count; the repair
// cuts them off, and they stay in its copy of the original file.
TEST(Check, RecordsNoNumberReachesAreToldAndKeptInTheOriginalsCopy) {
    struct OverLong {
        const char* file;
        std::size_t recordLength;
        std::string finding;
    };
    const std::vector<OverLong> files{
        {"INVENTRY.DAT", 106,
         "C:INVENTRY.DAT: 3 records behind record 32767, the last a record number reaches: "
         "the programs never read them; --repair cuts them off, keeping them in its copy of "
         "the original\n"},
        {"JOURNAL.DAT", 36, "JOURNAL.DAT: 3 records behind record 32767, the last"},
    };
    for (const OverLong& f : files) {
        SCOPED_TRACE(f.file);
        TempDir temp;
        const fs::path machine = demoStore(temp);
        const fs::path file = machine / "C" / f.file;
        std::string bytes = readFile(file);
        // resize pads with zero bytes up to three whole records past record 32767.
        bytes.resize((32767 + 3) * f.recordLength, '\0');
        writeFile(file, bytes);

        const CheckRun found = check(machine);
        EXPECT_EQ(found.status, 2);
        EXPECT_NE(found.out.find(f.finding), std::string::npos) << found.out;
        // Even without --repair, the summary counts the finding as one that can be mended.
        EXPECT_NE(found.out.find("1 finding, 1 of them mended"), std::string::npos) << found.out;

        const CheckRun repaired = check(machine, true);
        EXPECT_EQ(repaired.status, 0) << repaired.out << repaired.err;
        // The repair keeps exactly the first 32767 records.
        EXPECT_EQ(readFile(file), bytes.substr(0, 32767 * f.recordLength));
        const auto folders = backupFolders(machine);
        ASSERT_EQ(folders.size(), 1u);
        // The backup folder holds the whole overlong file, the three cut records included.
        EXPECT_TRUE(readFile(folders.front() / "C" / f.file) == bytes);
    }
}

TEST(Check, RefusesABadCommandLine) {
    TempDir temp;
    const fs::path machine = demoStore(temp);
    // A machine directory that does not exist and an unknown option both exit with status 1 and an
    // "error: " message.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--machine", (temp.path() / "none").string()},
          {"--machine", machine.string(), "--mend"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(tools::runCheckCommand(args, out, err), 1);
        EXPECT_TRUE(err.str().starts_with("error: ")) << err.str();
    }
}

} // namespace
} // namespace vantro
