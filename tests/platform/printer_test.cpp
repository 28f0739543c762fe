#include "platform/pc/printer.h"

#include "platform/print/print_job_log.h"

#include "support/host_files.h"

#include <gtest/gtest.h>

#include <csignal>

namespace vantro::platform {
namespace {

using testsupport::makeMachineDir;
using testsupport::readFile;

// What the printer check sees: the first port of the BIOS table, and whether the
// status byte shows the error line active (bit 3 after AND F8, XOR 48).
TEST(PrinterTest, PortTableAndStatusByteFollowMachineConf) {
    struct Case {
        const char* state;
        std::uint16_t port;
        bool errorLine;
        ErrorCode onPrint; // -1: not decided by the check
    };
    const Case cases[] = {
        {"ready", 0x378, false, kNoError},     {"absent", 0, false, kDeviceTimeout},
        {"not-ready", 0x378, true, -1},        {"busy", 0x378, false, kNoError},
        {"paper-out", 0x378, false, kNoError}, {"timeout", 0x378, false, kDeviceTimeout},
        {"fault", 0x378, false, kDeviceFault},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        auto dir = makeMachineDir();
        PrinterPort printer(dir.path(), parseMachineConfig(std::string("printer = ") + c.state));
        EXPECT_EQ(printer.portTableEntry(0), c.port);
        for (int i = 1; i < 4; ++i)
            EXPECT_EQ(printer.portTableEntry(i), 0);
        if (c.port != 0) {
            auto status = static_cast<std::uint8_t>((printer.readPort(c.port + 1) & 0xF8) ^ 0x48);
            EXPECT_EQ((status & 0x08) != 0, c.errorLine);
        }
        if (c.onPrint >= 0) {
            EXPECT_EQ(printer.write("x").error, c.onPrint);
        }
    }
}

TEST(PrinterTest, BusyAndPaperOutShowInTheirStatusBits) {
    auto dir = makeMachineDir();
    PrinterPort busy(dir.path(), parseMachineConfig("printer = busy"));
    EXPECT_EQ(busy.readPort(0x379) & 0x80, 0); // bit 7 low: busy
    PrinterPort paperOut(dir.path(), parseMachineConfig("printer = paper-out"));
    EXPECT_NE(paperOut.readPort(0x379) & 0x20, 0);
}

TEST(PrinterTest, LongLinesBreakAfterTheWidth) {
    struct Case {
        int width;
        int length;
        std::string expected;
    };
    const Case cases[] = {
        {80, 80, std::string(80, 'x') + "\r\n"}, // a full line ends once
        {80, 81, std::string(80, 'x') + "\r\nx\r\n"},
        {132, 133, std::string(132, 'x') + "\r\nx\r\n"},
        {132, 132, std::string(132, 'x') + "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        auto dir = makeMachineDir();
        {
            PrinterPort printer(dir.path(), MachineConfig{});
            printer.setWidth(c.width);
            ASSERT_TRUE(printer.write(std::string(c.length, 'x')).ok());
            ASSERT_TRUE(printer.endLine().ok());
        }
        EXPECT_EQ(readFile(dir.path() / "LPT1.PRN"), c.expected);
    }
}

TEST(PrinterTest, ControlCodesCountAsColumnsAndJobsAppend) {
    auto dir = makeMachineDir("printer-output = out.prn\n");
    auto config = loadMachineConfig(dir.path());
    {
        PrinterPort printer(dir.path(), config);
        EXPECT_TRUE(printer
                        .write("\x1b"
                               "E")
                        .ok());
        EXPECT_EQ(printer.column(), 3);
        EXPECT_TRUE(printer.endLine().ok());
        EXPECT_TRUE(printer.formFeed().ok());
        EXPECT_TRUE(printer.endJob().ok());
        EXPECT_TRUE(printer.write("second job").ok());
        EXPECT_TRUE(printer.endLine().ok());
    }
    EXPECT_EQ(readFile(dir.path() / "out.prn"), "\x1b"
                                                "E\r\n\fsecond job\r\n");
    // The job log beside the file tells where each job starts.
    const std::vector<PrintJobStart> jobs = readJobLog(dir.path() / "out.prn");
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].offset, 0);
    EXPECT_EQ(jobs[1].offset, 5);
    EXPECT_EQ(jobs[1].program, "PRINT");
}

TEST(PrinterTest, PipedOutputGoesToTheCommand) {
    auto dir = makeMachineDir();
    auto target = dir.path() / "piped.txt";
    MachineConfig config;
    config.printerOutput = "|cat > '" + target.string() + "'";
    {
        PrinterPort printer(dir.path(), config);
        EXPECT_TRUE(printer.write("to the command").ok());
        EXPECT_TRUE(printer.endLine().ok());
    }
    EXPECT_EQ(readFile(target), "to the command\r\n");
}

// A command that ends without reading fails the job; the process lives on whatever it
// does with SIGPIPE, and no signal is left pending for it.
TEST(PrinterTest, ACommandThatEndedIsAFaultNotTheEndOfTheProcess) {
    auto dir = makeMachineDir();
    MachineConfig config;
    config.printerOutput = "|exit 0";
    const auto previous = std::signal(SIGPIPE, SIG_DFL);
    {
        PrinterPort printer(dir.path(), config);
        Status wrote;
        // The command may not have ended at the first write: write until it shows.
        for (int i = 0; i < 10000 && wrote.ok(); ++i)
            wrote = printer.write(std::string(4096, 'x'));
        EXPECT_EQ(wrote.error, kDeviceFault);
    }
    sigset_t pending;
    ASSERT_EQ(sigpending(&pending), 0);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
    std::signal(SIGPIPE, previous);
}

// Every write and the job's end are checked; a job that did not arrive is a device
// fault, and ending it again gives a command the whole job anew.
TEST(PrinterTest, OutputThatFailsIsADeviceFault) {
    struct Case {
        const char* name;
        std::string output; // {dir} stands for the machine directory
        ErrorCode onWrite;
        ErrorCode onEnd;
        const char* received; // file in the machine directory and what it holds
        std::string expected;
    };
    const Case cases[] = {
        {"absolute file", "{dir}/abs.prn", kNoError, kNoError, "abs.prn", "job\r\n"},
        {"full device", "/dev/full", kDeviceFault, kNoError, nullptr, ""},
        {"folder missing", "none/out.prn", kDeviceFault, kNoError, nullptr, ""},
        {"command fails", "|cat >> '{dir}/got'; exit 3", kNoError, kDeviceFault, "got",
         "job\r\njob\r\n"},
        {"command works", "|cat >> '{dir}/got'", kNoError, kNoError, "got", "job\r\n"},
        {"pdf folder cannot be made", "pdf:/proc/vantro", kDeviceFault, kNoError, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = makeMachineDir();
        MachineConfig config;
        config.printerOutput = c.output;
        if (auto at = config.printerOutput.find("{dir}"); at != std::string::npos)
            config.printerOutput.replace(at, 5, dir.path().string());
        PrinterPort printer(dir.path(), config);
        const Status wrote = printer.write("job");
        EXPECT_EQ(wrote.error, c.onWrite);
        if (wrote.ok()) {
            EXPECT_TRUE(printer.endLine().ok());
        }
        EXPECT_EQ(printer.endJob().error, c.onEnd);
        if (c.onEnd != kNoError) {
            EXPECT_EQ(printer.endJob().error, c.onEnd); // the retry sends the job again
            printer.dropJob();
        }
        EXPECT_TRUE(printer.endJob().ok()); // nothing left to end
        if (c.received) {
            EXPECT_EQ(readFile(dir.path() / c.received), c.expected);
        }
    }
}

} // namespace
} // namespace vantro::platform
