/*
 * Tests daily copies of a store, restoring from them and the thinning of old copies, mostly by
 * running the vantro binary on a demo store and partly by calling the copy and thinning functions
 * directly. DemoStore sets up a store under a temporary folder and runs programs at a fixed
 * morning time with a key script, while listStoreCopies reads back what was copied. A shell
 * file-size limit stands in for a full disk, and a held store lock for a store in use.
 */
#include "platform/core/machine_config.h"
#include "platform/core/store_lock.h"
#include "support/run_vantro.h"
#include "tools/copy_thinning.h"
#include "tools/store_copy.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include <filesystem>
#include <string>
#include <vector>

namespace vantro {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using testsupport::readFile;
using testsupport::runVantro;
using testsupport::TempDir;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Equal inode numbers show two copies share one file rather than holding two; EXPECT rather than
// ASSERT lets the test go on, and a failed stat then gives the zeroed struct's 0.
ino_t inodeOf(const fs::path& file) {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    return status.st_ino;
}

// A demo store in a fresh folder.
struct DemoStore {
    TempDir temp;
    // machine is built from temp, which is declared first and so already has its path.
    fs::path machine = temp.path() / "store";
    fs::path backups = machine / "backups";
    DemoStore() { EXPECT_EQ(runVantro({"setup", machine.string(), "--demo"}).exitStatus, 0); }
    testsupport::CommandResult run(const std::string& date, const std::string& keys,
                                   const std::string& program) const {
        // Each date gets its own key script file named by the date; a second run on the same date
        // overwrites it.
        const fs::path script = temp.write("keys-" + date, keys);
        return runVantro({"run", "--machine", machine.string(), "--clock", date + " 09:00:00",
                          "--keys", script.string(), program});
    }
    testsupport::CommandResult vantro(std::vector<std::string> args) const {
        // The machine option goes right after the command word, so {"restore", "--list"} becomes
        // restore --machine DIR --list; args must not be empty.
        args.insert(args.begin() + 1, {"--machine", machine.string()});
        return runVantro(args);
    }
};

TEST(Backup, TheDayBeforeAMonthEndResetComesBackByteForByte) {
    DemoStore store;
    const std::string inventory = readFile(store.machine / "C" / "INVENTRY.DAT");
    // The first run of the day takes the copy named 2026-11-30.
    store.run("11-30-2026", "", "TRISKA");
    EXPECT_TRUE(fs::is_directory(store.backups / "2026-11-30"));
    // The run with {F6} must change INVENTRY.DAT, as the ASSERT below requires, so that the
    // restore has something to undo.
    store.run("12-01-2026", "{F6}", "TRISKA");
    store.run("12-01-2026", "", "TRISKA"); // a later run of the day adds no copy
    EXPECT_FALSE(fs::exists(store.backups / "2026-12-01-2"));
    ASSERT_NE(readFile(store.machine / "C" / "INVENTRY.DAT"), inventory);

    const auto listed = store.vantro({"restore", "--list"});
    EXPECT_EQ(listed.exitStatus, 0) << listed.err;
    EXPECT_TRUE(contains(listed.out, "2026-11-30  C/INVENTRY.DAT: ")) << listed.out;

    // The file is named in lower case and still restored as C/INVENTRY.DAT.
    const auto restored = store.vantro({"restore", "2026-11-30", "inventry.dat"});
    ASSERT_EQ(restored.exitStatus, 0) << restored.err;
    EXPECT_TRUE(contains(restored.out, "restored C/INVENTRY.DAT")) << restored.out;
    EXPECT_EQ(readFile(store.machine / "C" / "INVENTRY.DAT"), inventory);
    // The restore can itself be undone: the store before it is a copy of its own.
    const auto copies = tools::listStoreCopies(store.backups);
    ASSERT_FALSE(copies.empty());
    // The newest copy holds the changed inventory, taken before the restore wrote over it.
    EXPECT_NE(readFile(copies.back().folder / "C" / "INVENTRY.DAT"), inventory);
}

TEST(Backup, ACopyOfUnchangedFilesAddsNoBytes) {
    DemoStore store;
    const auto first = store.vantro({"backup"});
    ASSERT_EQ(first.exitStatus, 0) << first.err;
    EXPECT_TRUE(contains(first.out, "copied C/JOURNAL.DAT")) << first.out;
    const auto second = store.vantro({"backup"});
    ASSERT_EQ(second.exitStatus, 0) << second.err;
    // The second backup finds every file unchanged and copies nothing.
    EXPECT_TRUE(contains(second.out, "0 files copied (0 bytes)")) << second.out;
    const auto copies = tools::listStoreCopies(store.backups);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[1].sequence, 2);
    // Each file of the second copy shares its inode with the first copy's, so unchanged files are
    // linked, not copied.
    for (const char* file : {"C/JOURNAL.DAT", "C/CONTROL.DAT", "C/MASK1.DIF", "C/rovena.pcl"})
        EXPECT_EQ(inodeOf(copies[0].folder / file), inodeOf(copies[1].folder / file)) << file;
    // Program files such as OBRIN.EXE and machine.conf stay out of a copy.
    EXPECT_FALSE(fs::exists(copies[0].folder / "C" / "OBRIN.EXE"));
    EXPECT_FALSE(fs::exists(copies[0].folder / "machine.conf"));
}

// vantro with its arguments on a disk that takes no file larger than `kib` KiB: a
// write beyond fails as on a full disk. Standard output and error together.
testsupport::CommandResult runOnAFullDisk(const std::vector<std::string>& args, int kib) {
    // exec "$0" "$@" replaces the shell with the binary, so the ulimit -f limit (kib * 2, for
    // example 4 for 2) applies to vantro; with SIGXFSZ ignored through the empty trap, a write
    // past the limit fails with an error rather than ending the process.
    std::string command = "sh -c 'trap \"\" XFSZ; ulimit -f " + std::to_string(kib * 2) +
                          "; exec \"$0\" \"$@\"' " VANTRO_BINARY;
    for (const std::string& arg : args)
        command += " '" + arg + "'";
    // Both streams come through the one pipe, and all of it is kept in err.
    command += " 2>&1";
    testsupport::CommandResult result;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.err.append(buffer, n);
    const int status = ::pclose(pipe);
    // A process ended by a signal gives -1 here, unlike the 128-plus-signal of
    // StartedVantro::wait.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A copy whose writing was cut short (a killed run, a full disk) is never one a
// restore can take, and leaves the store as it was.
TEST(Backup, ACopyCutShortIsNoCopy) {
    DemoStore store;
    const std::string journal = readFile(store.machine / "C" / "JOURNAL.DAT");
    // A ".partial-" folder stands for a copy whose writing was cut short: the list shows no copies
    // and restoring it by name fails with status 1.
    store.temp.write("store/backups/.partial-2026-12-01-4242/C/JOURNAL.DAT", "half");
    EXPECT_TRUE(contains(store.vantro({"restore", "--list"}).out, "no copies"));
    EXPECT_EQ(store.vantro({"restore", ".partial-2026-12-01-4242"}).exitStatus, 1);

    // With a 2 KiB limit the backup cannot finish and reports that no copy was taken.
    const auto backup = runOnAFullDisk({"backup", "--machine", store.machine.string()}, 2);
    EXPECT_EQ(backup.exitStatus, 1) << backup.err;
    EXPECT_TRUE(contains(backup.err, "no copy of the store taken")) << backup.err;
    const fs::path keys = store.temp.write("no-keys", "");
    // The empty key script leaves KAPRON waiting for a key, so the run ends normally, but without
    // the day's copy.
    const auto run = runOnAFullDisk({"run", "--machine", store.machine.string(), "--keys",
                                     keys.string(), "--clock", "12-01-2026 09:00:00", "KAPRON"},
                                    2);
    EXPECT_TRUE(contains(run.err, "the run goes on without today's copy")) << run.err;
    EXPECT_TRUE(contains(run.err, "ended: waiting for a key in KAPRON")) << run.err;

    // The backups folder still exists but is empty: the planted half copy and any new partial one
    // are gone.
    EXPECT_TRUE(fs::is_empty(store.backups)); // the half copy cleared away, no new one
    EXPECT_EQ(readFile(store.machine / "C" / "JOURNAL.DAT"), journal);
    EXPECT_TRUE(tools::listStoreCopies(store.backups).empty());
}

TEST(Backup, RestoreRefusesADamagedCopyUnlessForced) {
    DemoStore store;
    ASSERT_EQ(store.vantro({"backup"}).exitStatus, 0);
    const auto copy = tools::listStoreCopies(store.backups).front();
    {
        // Appending 20 bytes gives the copy's JOURNAL.DAT a partial last record, which the refused
        // restore reports.
        std::ofstream torn(copy.folder / "C" / "JOURNAL.DAT", std::ios::app | std::ios::binary);
        torn << std::string(20, 'x');
    }
    const std::string journal = readFile(store.machine / "C" / "JOURNAL.DAT");
    const auto refused = store.vantro({"restore", copy.name});
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_TRUE(contains(refused.err, "is damaged")) << refused.err;
    EXPECT_TRUE(contains(refused.out, "partial last record")) << refused.out;
    EXPECT_EQ(readFile(store.machine / "C" / "JOURNAL.DAT"), journal);
    // A refused restore leaves the store untouched and takes no copy of it, so the count stays at
    // 1.
    EXPECT_EQ(tools::listStoreCopies(store.backups).size(), 1u);

    const auto forced = store.vantro({"restore", "--force", copy.name});
    EXPECT_EQ(forced.exitStatus, 0) << forced.err;
    // A forced restore puts the damaged file in place byte for byte, including the 20 extra bytes.
    EXPECT_EQ(readFile(store.machine / "C" / "JOURNAL.DAT"), journal + std::string(20, 'x'));
}

TEST(Backup, ToAFolderOnAnotherFileSystem) {
    DemoStore store;
    const fs::path shm = "/dev/shm";
    struct stat here {
    }, there{};
    // The test is skipped when /dev/shm cannot be read or lies on the same device as the temporary
    // folder.
    if (::stat(store.temp.path().c_str(), &here) != 0 || ::stat(shm.c_str(), &there) != 0 ||
        here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system at " << shm;
    const fs::path stick = shm / ("vantro-backup-test-" + std::to_string(::getpid()));
    const auto taken = store.vantro({"backup", "--to", stick.string()});
    const auto again = store.vantro({"backup", "--to", stick.string()});
    const auto copies = tools::listStoreCopies(stick);
    EXPECT_EQ(taken.exitStatus, 0) << taken.err;
    EXPECT_TRUE(contains(again.out, "0 files copied")) << again.out;
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(readFile(copies[0].folder / "C" / "CUSTFILE.DAT"),
              readFile(store.machine / "C" / "CUSTFILE.DAT"));
    // A backup sent elsewhere with --to creates no backups folder inside the store.
    EXPECT_FALSE(fs::exists(store.backups));
    fs::remove_all(stick);
}

// A copy or a restore waits for no writer: a store in use is refused at once; the list
// is read all the same.
TEST(Backup, AStoreInUseIsNotCopiedOrRestored) {
    DemoStore store;
    ASSERT_EQ(store.vantro({"backup"}).exitStatus, 0);
    const auto name = tools::listStoreCopies(store.backups).front().name;
    // The lock stays held to the end of the test under the holder name "vantro run", and each
    // refusal must name that holder.
    const auto lock = platform::StoreLock::acquire(store.machine, "vantro run");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"backup"}, std::vector<std::string>{"restore", name}}) {
        const auto refused = store.vantro(args);
        EXPECT_EQ(refused.exitStatus, 1);
        EXPECT_TRUE(contains(refused.err, "vantro run")) << refused.err;
    }
    EXPECT_EQ(tools::listStoreCopies(store.backups).size(), 1u);
    const auto listed = store.vantro({"restore", "--list"});
    EXPECT_EQ(listed.exitStatus, 0);
    // Listing works under the lock and reports the one copy as equal to the store.
    EXPECT_TRUE(contains(listed.out, name + "  the same as the store now")) << listed.out;
}

// One copy per day, starting at `from`, each named by copyName, with sequence 1 and an empty
// folder.
std::vector<tools::StoreCopy> dailyCopies(year_month_day from, int days) {
    std::vector<tools::StoreCopy> copies;
    for (int i = 0; i < days; ++i) {
        const year_month_day date{sys_days(from) + std::chrono::days(i)};
        copies.push_back({tools::copyName(date), date, 1, {}});
    }
    return copies;
}

TEST(Backup, ThinningKeepsTheDaysItPromises) {
    const year_month_day today = 2026y / December / 13;
    // 365 days of 2025 plus the 347 days of 2026 up to 13 December make 712 copies.
    const auto copies = dailyCopies(2025y / January / 1, 712); // 1 Jan 2025 to today
    ASSERT_EQ(copies.back().date, today);
    struct Case {
        platform::BackupKeep keep;
        std::vector<std::string> kept; // a sample of the copies kept
        std::vector<std::string> gone; // and of those removed
        std::size_t count;
    };
    // 2026-12-13 is a Sunday, so the 14 days run 11-30 to 12-13 and the 8 weeks end on the Sundays
    // from 11-29 back to 10-11; the October copy is 10-04, the last one before the weeks, then
    // each month back to 2025-11-30 makes 12, so 2025-10-31 goes. With {3,0,0} only 12-11 to 12-13
    // stay, and with {0,2,0} only the Sundays 12-13 and 12-06.
    for (const Case& c : {
             // 14 days, then the last of each of 8 weeks (Monday to Sunday), then the last
             // of each of 12 months (October 2026, partly before the weeks, the first).
             Case{{14, 8, 12},
                  {"2026-11-30", "2026-12-13", "2026-11-29", "2026-10-11", "2026-10-04",
                   "2026-09-30", "2026-01-31", "2025-11-30"},
                  {"2026-11-28", "2026-11-23", "2026-10-09", "2026-10-03", "2026-09-29",
                   "2025-10-31"},
                  14 + 8 + 12},
             Case{{3, 0, 0}, {"2026-12-11"}, {"2026-12-10"}, 3},
             Case{{0, 2, 0}, {"2026-12-13", "2026-12-06"}, {"2026-12-12", "2026-12-05"}, 2},
         }) {
        const std::vector<bool> kept = tools::scheduledCopies(copies, today, c.keep);
        const auto isKept = [&](const std::string& name) {
            // A name that is not among the copies fails the test rather than counting as removed.
            for (std::size_t i = 0; i < copies.size(); ++i)
                if (copies[i].name == name) return static_cast<bool>(kept[i]);
            ADD_FAILURE() << "no copy " << name;
            return false;
        };
        EXPECT_EQ(static_cast<std::size_t>(std::count(kept.begin(), kept.end(), true)), c.count);
        for (const std::string& name : c.kept)
            EXPECT_TRUE(isKept(name)) << name;
        for (const std::string& name : c.gone)
            EXPECT_FALSE(isKept(name)) << name;
    }
}

// Thinning removes the copies the schedule drops, but never the one copy that can
// give a file back one step.
TEST(Backup, ThinningKeepsEveryFilesStepBack) {
    TempDir temp;
    const fs::path machine = temp.path() / "store";
    // Only 12-12 is within the 3 days; 02-01 holds the same journal as 12-12 and goes, while 01-01
    // alone holds the journal's earlier bytes "january" and stays.
    temp.write("store/C/JOURNAL.DAT", "now");
    temp.write("store/C/CUSTFILE.DAT", "customers");
    for (const auto& [name, journal] : std::vector<std::pair<std::string, std::string>>{
             {"2026-01-01", "january"}, {"2026-02-01", "now"}, {"2026-12-12", "now"}}) {
        temp.write("store/backups/" + name + "/C/JOURNAL.DAT", journal);
        temp.write("store/backups/" + name + "/C/CUSTFILE.DAT", "customers");
    }
    const auto removed = tools::thinStoreCopies(machine, machine / "backups", 2026y / December / 13,
                                                platform::BackupKeep{3, 0, 0});
    EXPECT_EQ(removed, std::vector<std::string>{"2026-02-01"});
    EXPECT_TRUE(fs::exists(machine / "backups" / "2026-01-01"));
    EXPECT_TRUE(fs::exists(machine / "backups" / "2026-12-12"));
}

TEST(Backup, MachineConfSaysHowManyCopiesStay) {
    // Units not named default to 0, as the months do here.
    const auto keep = platform::parseMachineConfig("backup-keep = 7d 4w\n").backupKeep;
    ASSERT_TRUE(keep);
    EXPECT_EQ(keep->days, 7);
    EXPECT_EQ(keep->weeks, 4);
    EXPECT_EQ(keep->months, 0);
    // "off" gives no schedule at all.
    EXPECT_FALSE(platform::parseMachineConfig("backup-keep = off\n").backupKeep);
    // An empty configuration falls back to a schedule that keeps 12 months.
    EXPECT_EQ(platform::parseMachineConfig("").backupKeep->months, 12);
    // Refused: a number with no unit, a repeated unit, an unknown unit, an empty value and a
    // negative count.
    for (const char* bad : {"backup-keep = 14\n", "backup-keep = 1d 2d\n", "backup-keep = 3y\n",
                            "backup-keep =\n", "backup-keep = -1d\n"})
        EXPECT_THROW(platform::parseMachineConfig(bad), std::runtime_error) << bad;
}

} // namespace
} // namespace vantro
