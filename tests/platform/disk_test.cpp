/*
 * Exercises Disk, which maps emulated drive letters to folders of the same letter under a machine
 * directory and keeps files in numbered slots opened for random records, input, output or append.
 * Each test builds a fresh machine directory, optionally with configuration text, constructs Disk
 * from its path and a default or loaded MachineConfig, and checks each Result's value or error
 * code. Drive states, free space and the current drive come from that configuration.
 */
#include "platform/pc/disk.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include "platform/core/machine_config.h"
#include "support/in_process.h"

#include <csignal>
#include <cstdint>
#include <sys/resource.h>
#include <sys/stat.h>

namespace vantro::platform {
namespace {

using testsupport::makeMachineDir;
using testsupport::readFile;
using Bytes = std::vector<std::uint8_t>;

// With 64-byte records in a 100-byte file, record 2 covers bytes 64 to 127: the file supplies 36
// of them and the other 28 read as zeros, while record 50 lies wholly past the end and is all
// zeros.
TEST(DiskTest, RecordsBeyondTheEndReadAsZeros) {
    auto dir = makeMachineDir();
    dir.write("C/DATA.DAT", std::string(100, 'a'));
    Disk disk(dir.path(), MachineConfig{});
    ASSERT_TRUE(disk.openRandom(1, "DATA.DAT", 64).ok());
    EXPECT_EQ(disk.length(1).value, 100);

    auto partial = disk.readRecord(1, 2);
    ASSERT_TRUE(partial.ok());
    Bytes expected(36, 'a');
    expected.resize(64, 0);
    EXPECT_EQ(partial.value, expected);

    auto beyond = disk.readRecord(1, 50);
    ASSERT_TRUE(beyond.ok());
    EXPECT_EQ(beyond.value, Bytes(64, 0));
    EXPECT_EQ(disk.length(1).value, 100); // reading does not grow the file
}

TEST(DiskTest, WritingARecordPastTheEndFillsTheGapWithZeros) {
    auto dir = makeMachineDir();
    Disk disk(dir.path(), MachineConfig{});
    ASSERT_TRUE(disk.openRandom(2, "C:NEW.DAT", 4).ok());
    // Record 3 of 4-byte records starts at byte 8, so records 1 and 2 become eight zeros and the
    // two bytes given are padded with two zeros, 12 bytes in all.
    ASSERT_TRUE(disk.writeRecord(2, 3, Bytes{1, 2}).ok()); // short: zero-filled
    ASSERT_TRUE(disk.closeAll().ok());
    EXPECT_EQ(readFile(dir.path() / "C/NEW.DAT"), std::string("\0\0\0\0\0\0\0\0\1\2\0\0", 12));
}

TEST(DiskTest, FaultCodes) {
    struct Case {
        const char* what;
        const char* conf;
        std::string name;
        ErrorCode code;
    };
    const Case cases[] = {
        {"missing input file", "", "C:NONE.TXT", kFileNotFound},
        {"drive not ready", "drive-B = not-ready", "B:X.TXT", kDiskNotReady},
        {"drive missing", "drive-A = missing", "A:X.TXT", kDiskNotReady},
        {"no such drive", "", "D:X.TXT", kDiskNotReady},
        {"drive letter from a zero byte", "", std::string("\0:X.TXT", 7), kDiskNotReady},
        {"drive letter from a record byte", "", "\x81:X.TXT", kDiskNotReady},
        {"name with a slash", "", "C:../machine.conf", kBadFileName},
        {"parent folder", "", "..", kBadFileName},
        {"backslash", "", "C:..\\LPT1.PRN", kBadFileName},
        {"empty name", "", "C:", kBadFileName},
    };
    // Each case has its own machine directory, and a failed open must leave slot 1 closed. D, a
    // zero byte or byte 0x81 as the drive letter is not ready, while separators, a parent folder
    // or an empty name are bad file names.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto dir = makeMachineDir(c.conf);
        Disk disk(dir.path(), loadMachineConfig(dir.path()));
        EXPECT_EQ(disk.openInput(1, c.name).error, c.code);
        EXPECT_FALSE(disk.isOpen(1));
    }
}

TEST(DiskTest, DriveFolderThatDoesNotExistIsNotReady) {
    auto dir = makeMachineDir();
    std::filesystem::remove(dir.path() / "A");
    Disk disk(dir.path(), MachineConfig{});
    EXPECT_EQ(disk.openRandom(1, "A:CONTROL.DAT", 128).error, kDiskNotReady);
    EXPECT_EQ(disk.probe("A:OBRIN.EXE").error, kDiskNotReady);
}

// A drive taken away in the middle of a run fails every operation on its open files.
TEST(DiskTest, ADriveTakenAwayAfterOpeningIsNotReady) {
    auto dir = makeMachineDir();
    Disk disk(dir.path(), MachineConfig{});
    ASSERT_TRUE(disk.openRandom(1, "A:X.DAT", 4).ok());
    ASSERT_TRUE(disk.openOutput(2, "A:X.TXT").ok());
    // The state changes while slots 1 and 2 stay open; switching back to Ok makes slot 1 work
    // again without reopening it.
    disk.setDriveState('A', DriveState::NotReady);
    const std::vector<std::uint8_t> bytes{1, 2, 3, 4};
    EXPECT_EQ(disk.writeRecord(1, 1, bytes).error, kDiskNotReady);
    EXPECT_EQ(disk.readRecord(1, 1).error, kDiskNotReady);
    EXPECT_EQ(disk.writeLine(2, "LINE").error, kDiskNotReady);
    disk.setDriveState('A', DriveState::Ok);
    EXPECT_TRUE(disk.writeRecord(1, 1, bytes).ok());
}

TEST(DiskTest, BadSlotsAreBadFileNumbers) {
    auto dir = makeMachineDir();
    Disk disk(dir.path(), MachineConfig{});
    // Slots run from 1 to kSlotCount. Slot 3 was never opened, and slot 4 holds a text output
    // file, so reading records or lines from either is a bad file number.
    EXPECT_EQ(disk.openRandom(0, "X.DAT", 10).error, kBadFileNumber);
    EXPECT_EQ(disk.openRandom(Disk::kSlotCount + 1, "X.DAT", 10).error, kBadFileNumber);
    EXPECT_EQ(disk.readRecord(3, 1).error, kBadFileNumber); // not open
    ASSERT_TRUE(disk.openOutput(4, "OUT.TXT").ok());
    EXPECT_EQ(disk.readRecord(4, 1).error, kBadFileNumber); // not a random file
    EXPECT_EQ(disk.readLine(4).error, kBadFileNumber);
}

TEST(DiskTest, RecordNumbersOutsideTheFileRange) {
    auto dir = makeMachineDir();
    Disk disk(dir.path(), MachineConfig{});
    ASSERT_TRUE(disk.openRandom(1, "X.DAT", 128).ok());
    // Records count from 1. The byte offset of record INT64_MAX / 64 with 128-byte records lies
    // past INT64_MAX, so that number is refused as well.
    EXPECT_EQ(disk.readRecord(1, 0).error, kBadRecordNumber);
    EXPECT_EQ(disk.readRecord(1, INT64_MAX).error, kBadRecordNumber);
    EXPECT_EQ(disk.writeRecord(1, INT64_MAX / 64, Bytes(128)).error, kBadRecordNumber);
}

TEST(DiskTest, WritingPastTheFreeSpaceIsDiskFull) {
    // Drive C has 20 free bytes for all its files. Record 2 makes X.DAT 16 bytes, record 3 would
    // need 24, and "ab" plus CR LF takes the last 4, so even an empty line, which is still CR LF,
    // does not fit.
    auto dir = makeMachineDir("drive-C-free = 20\n");
    Disk disk(dir.path(), loadMachineConfig(dir.path()));
    ASSERT_TRUE(disk.openRandom(1, "X.DAT", 8).ok());
    EXPECT_TRUE(disk.writeRecord(1, 2, Bytes(8, 1)).ok()); // 16 bytes used
    EXPECT_TRUE(disk.writeRecord(1, 1, Bytes(8, 2)).ok()); // rewriting takes no space
    EXPECT_EQ(disk.writeRecord(1, 3, Bytes(8, 3)).error, kDiskFull);
    ASSERT_TRUE(disk.openOutput(2, "Y.TXT").ok());
    EXPECT_TRUE(disk.writeLine(2, "ab").ok()); // 4 bytes with CR LF: 20 used
    EXPECT_EQ(disk.writeLine(2, "").error, kDiskFull);
}

TEST(DiskTest, NamesStayInTheirDriveFolderAndIgnoreCase) {
    auto dir = makeMachineDir("current-drive = B\n");
    dir.write("B/CustFile.Dat", "abc");
    Disk disk(dir.path(), loadMachineConfig(dir.path()));
    // With B current, a bare name resolves in folder B and matches the existing file in any case,
    // keeping its host spelling. An unmatched name keeps the spelling given, and a path that
    // leaves its drive folder has no host path.
    EXPECT_EQ(disk.hostPath("CUSTFILE.DAT"), dir.path() / "B/CustFile.Dat");
    EXPECT_EQ(disk.hostPath("c:custfile.dat"), dir.path() / "C/custfile.dat");
    EXPECT_EQ(disk.hostPath("C:../B/CustFile.Dat"), std::nullopt);
    ASSERT_TRUE(disk.openInput(1, "custfile.dat").ok());
    EXPECT_EQ(disk.readLine(1).value, "abc");
}

TEST(DiskTest, TextLinesEndWithCrLfAndReadWithEither) {
    auto dir = makeMachineDir();
    // Input lines may end in CR LF or LF alone, and a last line with no ending still reads. End of
    // file reads as nullopt; written lines end in CR LF, and append continues after them.
    dir.write("C/IN.TXT", "one\r\ntwo\nlast");
    Disk disk(dir.path(), MachineConfig{});
    ASSERT_TRUE(disk.openInput(1, "IN.TXT").ok());
    EXPECT_EQ(disk.readLine(1).value, "one");
    EXPECT_EQ(disk.readLine(1).value, "two");
    EXPECT_EQ(disk.readLine(1).value, "last");
    EXPECT_EQ(disk.readLine(1).value, std::nullopt);

    ASSERT_TRUE(disk.openOutput(2, "OUT.TXT").ok());
    ASSERT_TRUE(disk.writeLine(2, "a").ok());
    ASSERT_TRUE(disk.close(2).ok());
    ASSERT_TRUE(disk.openAppend(2, "OUT.TXT").ok());
    ASSERT_TRUE(disk.writeLine(2, "b").ok());
    ASSERT_TRUE(disk.closeAll().ok());
    EXPECT_EQ(readFile(dir.path() / "C/OUT.TXT"), "a\r\nb\r\n");
}

} // namespace
} // namespace vantro::platform

namespace vantro::platform {
namespace {

// A FIFO or a device at a store file's name neither blocks nor is read: only regular
// files are a store's files.
TEST(DiskTest, OnlyRegularFilesOpen) {
    auto dir = makeMachineDir();
    // A FIFO and a symlink to a device sit at the names, so opening either must fail as not found
    // rather than block or read endless zeros.
    ASSERT_EQ(::mkfifo((dir.path() / "C" / "rovena.pcl").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir.path() / "C" / "INVENTRY.DAT");
    Disk disk(dir.path(), MachineConfig{});
    EXPECT_EQ(disk.openInput(1, "rovena.pcl").error, kFileNotFound);
    EXPECT_EQ(disk.openRandom(2, "INVENTRY.DAT", 106).error, kFileNotFound);
    EXPECT_EQ(disk.probe("rovena.pcl").error, kFileNotFound);
    EXPECT_FALSE(disk.isOpen(1) || disk.isOpen(2));
}

// A write the host stops part way (here at the largest file it lets this process
// write) leaves the file as it was and gives back the emulated free space it took.
TEST(DiskTest, AFailedWriteLeavesTheFileAsItWasAndGivesBackTheSpace) {
    auto dir = makeMachineDir("drive-C-free = 1000\n");
    dir.write("C/JOURNAL.DAT", std::string(72, 'j'));
    // The file size limit and the ignored SIGXFSZ stay in the child, where writes past byte 90
    // fail instead of killing the process. JOURNAL.DAT holds two 36-byte records: record 3 would
    // end at byte 108 and the 102-byte line starts at 0, so both fail, while record 2 ends at 72
    // and succeeds.
    const auto child = testsupport::runInChild(
        [&](std::ostream& report) {
            std::signal(SIGXFSZ, SIG_IGN);
            Disk disk(dir.path(), loadMachineConfig(dir.path()));
            if (!disk.openRandom(1, "JOURNAL.DAT", 36).ok() || !disk.openAppend(2, "LOG.TXT").ok())
                return 1;
            const rlimit limit{90, 90};
            setrlimit(RLIMIT_FSIZE, &limit);
            report << disk.writeRecord(1, 3, Bytes(36, 'n')).error << " "
                   << disk.writeRecord(1, 2, Bytes(36, 'n')).error << " "
                   << disk.writeLine(2, std::string(100, 'x')).error << " "
                   << disk.freeSpace('C').value << "\n";
            return 0;
        },
        std::chrono::seconds(20));
    ASSERT_EQ(child.exitStatus, 0) << child.report;
    // The third record fails past byte 90; the second, inside the file, is written.
    EXPECT_EQ(child.report, "114 0 114 1000\n");
    EXPECT_EQ(readFile(dir.path() / "C/JOURNAL.DAT"), std::string(36, 'j') + std::string(36, 'n'));
    EXPECT_EQ(readFile(dir.path() / "C/LOG.TXT"), "");
}

} // namespace
} // namespace vantro::platform
