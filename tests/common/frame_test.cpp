#include "common/frame.h"
#include "records/byte_fields.h"
#include "support/machine_harness.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>

namespace vantro::common {
namespace {

using testsupport::MachineHarness;

TEST(Frame, StartsAProgramFoundOnlyOnDriveAWithoutAMessage) {
    MachineHarness pc("");
    std::filesystem::rename(pc.file('C', "OBRIN.EXE"), pc.file('A', "OBRIN.EXE"));
    char driveUsed = 0;
    std::string outcome = pc.run([&](platform::Machine& m) {
        Frame frame(m, journalVariant());
        frame.startUp();
        try {
            frame.startProgram("OBRIN");
        } catch (...) {
            driveUsed = frame.programDrive();
            throw;
        }
    });
    EXPECT_EQ(outcome, "start OBRIN");
    EXPECT_EQ(driveUsed, 'A');
    EXPECT_EQ(pc.row(16), "");
}

TEST(Frame, AProgramOnNoDriveEndsWithTheUnrecoverableError) {
    struct Case {
        FrameVariant variant;
        int row;
        std::string giveUp;
    };
    for (const Case& c : {Case{journalVariant(), 16, "CANNOT LOCATE OBRIN.EXE !!!"},
                          Case{reportsVariant(), 22, "CANNOT LOCATE FILE !!!"}}) {
        MachineHarness pc("");
        std::filesystem::remove(pc.file('C', "OBRIN.EXE"));
        std::string outcome = pc.run([&](platform::Machine& m) {
            Frame frame(m, c.variant);
            frame.startUp();
            frame.startProgram("OBRIN");
        });
        EXPECT_EQ(outcome, "exit");
        // On row 24 each message ends its line, so the window scrolls under it.
        EXPECT_EQ(pc.row(c.row), c.giveUp);
        EXPECT_EQ(pc.row(c.row + 1), "UNRECOVERABLE ERROR # 53  !!!");
        EXPECT_EQ(pc.machine().screen.cell(c.row, 1).foreground, 31);
    }
}

TEST(Frame, ADataFileOnADriveThatIsNotReadyIsTriedThreeTimes) {
    MachineHarness pc("", "drive-B = not-ready");
    int attempts = 0;
    std::string outcome = pc.run([&](platform::Machine& m) {
        Frame frame(m, journalVariant());
        frame.startUp();
        frame.attempt([&] {
            ++attempts;
            return m.disk.openRandom(1, "B:CUSTFILE.DAT", 154);
        });
    });
    EXPECT_EQ(outcome, "exit");
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(pc.row(16), "CANNOT LOCATE OBRIN.EXE !!!");
    EXPECT_EQ(pc.row(17), "UNRECOVERABLE ERROR # 71  !!!");
}

TEST(Frame, AFullDiskStartsTheDiskFullProgram) {
    MachineHarness pc("", "drive-C-free = 100");
    std::string outcome = pc.run([&](platform::Machine& m) {
        Frame frame(m, journalVariant());
        frame.startUp();
        frame.openRandom(1, "JOURNAL.DAT", 36);
        for (int n = 1; n <= 10; ++n)
            frame.writeRecord(1, n, std::vector<std::uint8_t>(36, 1));
    });
    EXPECT_EQ(outcome, "start NEVRIK");
    EXPECT_EQ(pc.row(16), "DISK FULL !!!");
    EXPECT_EQ(std::filesystem::file_size(pc.file('C', "JOURNAL.DAT")), 72u);
}

TEST(Frame, AReadWriteFailureIsReportedAndSkipped) {
    MachineHarness pc("");
    bool continued = false;
    std::string outcome = pc.run([&](platform::Machine& m) {
        Frame frame(m, salesFileVariant());
        frame.startUp();
        continued = !frame.attempt([] { return platform::Status{platform::kReadWriteFailure}; });
    });
    EXPECT_EQ(outcome, "returned");
    EXPECT_TRUE(continued);
    EXPECT_EQ(pc.row(16), "FILE READ/WRITE ERROR !!!");
}

TEST(Frame, AMissingControlRecordEndsWithAClearMessage) {
    MachineHarness pc("");
    std::filesystem::remove(pc.file('C', "CONTROL.DAT"));
    std::string outcome = pc.run([](platform::Machine& m) {
        Frame frame(m, journalVariant());
        frame.startUp();
    });
    EXPECT_EQ(outcome, "exit");
    EXPECT_NE(pc.screenText().find("CONTROL.DAT is missing"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(pc.file('C', "CONTROL.DAT")));
}

// A working file opened empty replaces a leftover and never writes through a link.
TEST(Frame, AWorkingFileOpenedEmptyReplacesALeftoverAndFollowsNoLink) {
    MachineHarness pc("");
    const std::filesystem::path outside = pc.file('C', "..") / "outside.dat";
    std::ofstream(pc.file('C', "LEFT.TMP")) << "an earlier failure's bytes";
    std::filesystem::create_symlink(outside, pc.file('C', "LINK.TMP"));
    std::string outcome = pc.run([](platform::Machine& m) {
        Frame frame(m, journalVariant());
        frame.startUp();
        for (const char* name : {"LEFT.TMP", "LINK.TMP"}) {
            frame.openEmptyRecords(5, name, 4);
            frame.writeRecord(5, 1, std::vector<std::uint8_t>{1, 2, 3, 4});
            frame.close(5);
        }
    });
    EXPECT_EQ(outcome, "returned");
    EXPECT_FALSE(std::filesystem::exists(outside));
    for (const char* name : {"LEFT.TMP", "LINK.TMP"}) {
        EXPECT_FALSE(std::filesystem::is_symlink(pc.file('C', name))) << name;
        EXPECT_EQ(std::filesystem::file_size(pc.file('C', name)), 4u) << name;
    }
}

// As the PC's BASIC does: the message where the cursor stands, and the program goes on.
TEST(Frame, ARealTooLargeForItsFieldShowsOverflow) {
    MachineHarness pc("");
    std::string outcome = pc.run([](platform::Machine& m) {
        Frame frame(m, reportsVariant());
        frame.startUp();
        m.screen.locate(5, 1);
        std::array<std::uint8_t, 4> field{};
        records::putReal4(field, 0, std::numeric_limits<float>::infinity());
    });
    EXPECT_EQ(outcome, "returned");
    EXPECT_EQ(pc.row(5), "Overflow");
}

// Prints three lines; the keys answer the printer question.
std::string printThreeLines(MachineHarness& pc, const FrameVariant& variant) {
    return pc.run([&](platform::Machine& m) {
        Frame frame(m, variant);
        frame.startUp();
        for (const char* text : {"ONE", "TWO", "THREE"})
            PrintLine(frame.printer()).text(text).end();
    });
}

TEST(Frame, PrinterChecks) {
    struct Case {
        const char* name;
        std::string printer;
        FrameVariant variant;
        std::string keys;
        std::string outcome;
        std::string printed;
    };
    const Case cases[] = {
        {"busy passes", "busy", reportsVariant(), "", "returned", "ONE\r\nTWO\r\nTHREE\r\n"},
        {"paper out passes", "paper-out", salesFileVariant(), "", "returned",
         "ONE\r\nTWO\r\nTHREE\r\n"},
        // Ignore is remembered for the rest of the run: no more questions, nothing printed.
        {"absent, ignored once", "absent", reportsVariant(), "i", "returned", ""},
        // Without that memory every line asks again.
        {"absent, asked per line", "absent", salesFileVariant(), "xyz", "returned", ""},
        {"not ready, abort", "not-ready", customerListingVariant(), "a", "start OBRIN", ""},
        // Retry reads the status again; the printer is still not ready.
        {"not ready, retry then ignore", "not-ready", reportsVariant(), "RI", "returned", ""},
        // A printed line that times out asks the question; Ignore skips it.
        {"timeout", "timeout", reportsVariant(), "I", "returned", ""},
    };
    for (const Case& c : cases) {
        MachineHarness pc(c.keys, "printer = " + c.printer);
        EXPECT_EQ(printThreeLines(pc, c.variant), c.outcome) << c.name;
        EXPECT_EQ(testsupport::readFile(pc.dir() / "LPT1.PRN"), c.printed) << c.name;
        EXPECT_EQ(pc.row(16), "") << c.name; // the message is wiped after the answer
        EXPECT_EQ(pc.row(17), "") << c.name;
    }
}

// A print job that never arrives (a failing command, a full device) is a printer
// fault when the program ends it: the operator is asked, and Retry sends it again.
TEST(Frame, APrintJobThatDoesNotArriveAsksTheQuestion) {
    std::signal(SIGPIPE, SIG_IGN); // as main does: a command that ends early is a failed write
    struct Case {
        const char* name;
        std::string output; // {dir} stands for the machine directory
        FrameVariant variant;
        std::string keys;
        std::string outcome;
        std::string received;
    };
    const Case cases[] = {
        {"command fails, retried, ignored", "|cat >> '{dir}/got'; exit 3", salesFileVariant(), "RI",
         "exit", "ONE\r\nONE\r\n"},
        {"command fails, aborted", "|cat >> '{dir}/got'; exit 3", salesFileVariant(), "A",
         "start OBRIN", "ONE\r\n"},
        // No key to answer with: the run ends waiting at the question.
        {"no such command", "|vantro-no-such-command 2>/dev/null", reportsVariant(), "",
         "waiting for a key", ""},
        {"full device", "/dev/full", salesFileVariant(), "", "waiting for a key", ""},
    };
    for (const Case& c : cases) {
        MachineHarness pc(c.keys);
        std::string output = c.output;
        if (auto at = output.find("{dir}"); at != std::string::npos)
            output.replace(at, 5, pc.dir().string());
        std::ofstream(pc.dir() / "machine.conf", std::ios::app)
            << "printer-output = " << output << "\n";
        std::string outcome = pc.run([&](platform::Machine& m) {
            Frame frame(m, c.variant);
            frame.startUp();
            PrintLine(frame.printer()).text("ONE").end();
            frame.endProgram();
        });
        EXPECT_EQ(outcome, c.outcome) << c.name;
        if (std::filesystem::exists(pc.dir() / "got")) {
            EXPECT_EQ(testsupport::readFile(pc.dir() / "got"), c.received) << c.name;
        }
    }
}

TEST(Frame, AskAbortRetryIgnoreShowsTheQuestionAndTheKey) {
    MachineHarness pc("I", "printer = absent");
    pc.run([&](platform::Machine& m) {
        Frame frame(m, inventoryUpdateVariant());
        frame.startUp();
        frame.checkPrinter();
        EXPECT_TRUE(frame.printerOff());
        // TRISKA's rows are 23 and 24; after the answer both are blank again.
        EXPECT_EQ(pc.row(23), "");
        EXPECT_EQ(pc.row(24), "");
    });
}

} // namespace
} // namespace vantro::common
