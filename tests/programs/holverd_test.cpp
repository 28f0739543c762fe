// HOLVERD, the start-up date and time, run on a small store with a fixed clock.
#include "records/control_record.h"
#include "records/sales_item_record.h"
#include "startup_date_time/holverd.h"
#include "support/machine_harness.h"
#include "support/test_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace vantro {
namespace {

using records::SalesItemRecord;
using testsupport::MachineHarness;

// Builds a sales record with a two-digit sold year, a fixed price of 9.95 and an item count of 1,
// leaving the other fields at their defaults. In the table only status 'B' is treated as a usable
// sale.
SalesItemRecord sale(char status, int month, int day, int year) {
    SalesItemRecord r;
    r.status = status;
    r.soldMonth = static_cast<std::int16_t>(month);
    r.soldDay = static_cast<std::int16_t>(day);
    r.soldYear = static_cast<std::int16_t>(year);
    r.price = 9.95f;
    r.itemCount = 1;
    return r;
}

// A single usable sale of 15 March 86; in the cases that use it, the proposal is 16 March 1986.
const std::vector<SalesItemRecord> kMarch15 = {sale('B', 3, 15, 86)};

// Longer than record numbers reach: the last numbered record is a sale of 15 March, the
// one behind it a later sale that no program reads.
std::vector<SalesItemRecord> salesBehindTheLastRecordNumber() {
    // Holds kLastRecordNumber + 1 records. Index kLastRecordNumber - 1 holds the 15 March sale and
    // the last index holds the unread June sale. The default records before them must not count as
    // sales for the expected 03-16-1986 to hold.
    std::vector<SalesItemRecord> sales(records::kLastRecordNumber + 1);
    sales[records::kLastRecordNumber - 1] = sale('B', 3, 15, 86);
    sales.back() = sale('B', 6, 1, 86);
    return sales;
}

struct Row {
    int row;
    std::string text;
};

// One run of the program: the sales file to install, the keys to type, and the state expected
// afterwards.
struct Case {
    const char* name;
    // Encoded and written over SUBINV.DAT before the run; an empty list leaves an empty file.
    std::vector<SalesItemRecord> sales;
    std::string keys;
    // The string pc.run returns: kGastol when the program hands on, "exit" when it ends, or
    // kWaiting when the keys run out mid-question.
    std::string outcome;
    // The clock at the end, "MM-DD-YYYY HH:MM:SS"; it starts at `clockDate` 18:00:37.
    std::string clock;
    std::vector<Row> rows = {};
    // The row the cursor waits on when the keys are used up (0: not asked).
    int waitingRow = 0;
    // Read by fixed offsets in the test body, so it must stay in the form MM-DD-YYYY.
    std::string clockDate = "11-30-2026";
    // Passed to the harness, such as "printer = fault" or a printer-output command.
    std::string machineConf = {};
};

// These prompts appear on rows 1 and 2 before the answer; the cases append the value shown and the
// Y or N typed.
const std::string kTimeQuestion = "                      Use this time (Y/N)? ---> Time:";
const std::string kDateQuestion = "                      Use this date (Y/N)? ---> Date:";
const std::string kWaiting = "waiting for a key";
// The outcome of a run that reaches its end and hands on; only this outcome expects printer
// output.
const std::string kGastol = "start GASTOL";

// clang-format off
const std::vector<Case>& cases() {
    // Built once as a static, so the reference handed to ValuesIn stays valid.
    static const std::vector<Case> table = {
        // The proposal: the day after the last usable sale, before any question.
        {"ProposesTheDayAfterTheLastSale", kMarch15, "", kWaiting, "03-16-1986 18:00:37",
         {{1, "                      Use this time (Y/N)? ---> Time:18:00:37 Y"},
          {2, "                                                Date:03-16-86"}}, 1},
        {"EndOfJanuary", {sale('B', 1, 31, 26)}, "YY", kGastol, "02-01-2026 18:00:37"},
        {"FebruaryTheTwentyEighthInALeapYear", {sale('B', 2, 28, 28)}, "YY", kGastol,
         "02-29-2028 18:00:37", {}, 0, "06-15-2028"},
        {"FebruaryTheTwentyEighthInACommonYear", {sale('B', 2, 28, 26)}, "YY", kGastol,
         "03-01-2026 18:00:37"},
        {"NewYear", {sale('B', 12, 31, 86)}, "YY", kGastol, "01-01-1987 18:00:37"},
        {"ThirtiethOfDecemberInALeapYear", {sale('B', 12, 30, 28)}, "YY", kGastol,
         "12-31-2028 18:00:37", {}, 0, "06-15-2028"},
        {"NewYearAfterALeapYear", {sale('B', 12, 31, 28)}, "YY", kGastol, "01-01-2029 18:00:37",
         {}, 0, "06-15-2028"},
        {"NewCentury", {sale('B', 12, 31, 99)}, "YY", kGastol, "01-01-2000 18:00:37"},
        // Two-digit years below 80 are this century: 26 is 2026, not 1926.
        {"TwoDigitYearOfThisCentury", {sale('B', 5, 1, 26)}, "YY", kGastol,
         "05-02-2026 18:00:37"},
        {"SoldReturnedCancelledAndPurgedRecordsAreSkipped",
         {sale('B', 3, 15, 86), sale('S', 5, 1, 86), sale('T', 5, 2, 86), sale('C', 5, 3, 86),
          sale('B', 0, 0, 0), sale('B', 13, 1, 86), sale('B', 5, 32, 86)},
         "YY", kGastol, "03-16-1986 18:00:37"},
        {"NoUsableSaleKeepsTheDate", {sale('S', 5, 1, 86), sale('C', 0, 0, 0)}, "YY", kGastol,
         "11-30-2026 18:00:37", {{2, kDateQuestion + "11-30-26 Y"}}},
        {"EmptySalesFileKeepsTheDate", {}, "YY", kGastol, "11-30-2026 18:00:37"},
        {"SalesBehindTheLastRecordNumberAreNotRead", salesBehindTheLastRecordNumber(), "YY",
         kGastol, "03-16-1986 18:00:37"},
        // 29 February of a common year does not exist: the clock keeps its date.
        {"ProposalThatDoesNotExist", {sale('B', 2, 28, 27)}, "YY", kGastol,
         "06-15-2028 18:00:37", {}, 0, "06-15-2028"},

        // The questions.
        {"YesAndEnterKeepEverything", kMarch15, "Y{Enter}", kGastol, "03-16-1986 18:00:37",
         {{1, kTimeQuestion + "18:00:37 Y"}, {2, kDateQuestion + "03-16-86"}}},
        {"EscapeAtTheDateQuestionAsksTheTimeAgain", kMarch15, "Y{Esc}", kWaiting,
         "03-16-1986 18:00:37", {}, 1},
        {"TypedDate", kMarch15, "YN031787", kGastol, "03-17-1987 18:00:37",
         {{2, kDateQuestion + " 3-17-87 N"},
          {7, "                Current Month (01-12)     03"},
          {8, "                Current Day   (01-31)     17"},
          {9, "                Current Year  (01-99)     87"}}},
        {"YearsBelowEightyAreThisCentury", kMarch15, "YN123179", kGastol, "12-31-2079 18:00:37"},
        {"OneDigitEntries", kMarch15, "YN3{Enter}5{LF}1[", kGastol, "03-05-2001 18:00:37"},
        {"MonthThirteenIsAskedAgain", kMarch15, "YN13", kWaiting, "03-16-1986 18:00:37", {}, 7},
        {"EmptyMonthIsAskedAgain", kMarch15, "YN{Enter}", kWaiting, "03-16-1986 18:00:37", {}, 7},
        {"EscapeAtTheMonthAsksTheDateAgain", kMarch15, "YN{Esc}", kWaiting,
         "03-16-1986 18:00:37", {}, 2},
        {"EscapeAtTheDayReturnsToTheMonth", kMarch15, "YN04{Esc}", kWaiting,
         "03-16-1986 18:00:37", {{2, kDateQuestion + " 4- 6-86 N"}}, 7},
        {"BackToTheDateQuestionShowsTheClocksDate", kMarch15, "YN0401{Esc}{Esc}{Esc}",
         kWaiting, "03-16-1986 18:00:37", {{2, kDateQuestion + "03-16-86 Y"}}, 2},
        {"EscapeAtTheYearReturnsToTheDay", kMarch15, "YN0401{Esc}", kWaiting,
         "03-16-1986 18:00:37", {}, 8},
        // The date is set only as a whole: 30 February asks for the day again, saying why
        // until a date is taken.
        {"DayTheMonthDoesNotHaveIsAskedAgain", kMarch15, "YN023026", kWaiting,
         "03-16-1986 18:00:37", {{16, "02-30-26 DOES NOT EXIST !!!"}}, 8},
        {"DayCorrectedAfterAnImpossibleDate", kMarch15, "YN0230262826", kGastol,
         "02-28-2026 18:00:37", {{16, ""}}},

        // The time.
        {"NineOFiveKeepsTheSeconds", kMarch15, "NY0905", kGastol, "03-16-1986 09:05:37",
         {{1, kTimeQuestion + " 9: 5: 0 N"},
          {10, "                Current Hour  (00-24)     09"},
          {11, "                Current Minute(00-59)     05"}}},
        {"TimeAfterATypedDate", kMarch15, "NN0401862359", kGastol, "04-01-1986 23:59:37"},
        {"EscapeAtTheHourShowsTheYear", kMarch15, "NY{Esc}", kWaiting, "03-16-1986 18:00:37",
         {{9, "                Current Year  (01-99)     _"}}, 9},
        {"YearAfterEscapeAtTheHourKeepsMonthAndDay", kMarch15, "NY{Esc}87", kWaiting,
         "03-16-1987 18:00:37", {}, 10},
        {"HourTwentyFourIsAskedAgain", kMarch15, "NY24", kWaiting, "03-16-1986 18:00:37", {}, 10},
        {"EmptyMinuteIsAskedAgain", kMarch15, "NY09{Enter}", kWaiting, "03-16-1986 09:00:37",
         {}, 11},
        {"EscapeAtTheMinuteReturnsToTheHour", kMarch15, "NY09{Esc}", kWaiting,
         "03-16-1986 09:00:37", {}, 10},

        // The printer codes at the end.
        {"PrinterSwitchedOff", kMarch15, "YY", "exit", "03-16-1986 18:00:37",
         {{16, "Printer fault UNRECOVERABLE ERROR # 24  !!!"}}, 0, "11-30-2026",
         "printer = absent"},
        {"PrinterFault", kMarch15, "YY", "exit", "03-16-1986 18:00:37",
         {{16, "Printer fault UNRECOVERABLE ERROR # 25  !!!"}}, 0, "11-30-2026",
         "printer = fault"},
        // A command printer fails only when it is handed the job: a printer fault too.
        {"CommandPrinterFailingAtTheEnd", kMarch15, "YY", "exit", "03-16-1986 18:00:37",
         {{16, "Printer fault UNRECOVERABLE ERROR # 25  !!!"}}, 0, "11-30-2026",
         "printer-output = |cat > /dev/null; exit 3"},
    };
    return table;
}
// clang-format on

std::string salesFile(const std::vector<SalesItemRecord>& sales) {
    // Encodes each record with encodeSalesItemRecord and joins them through recordFile into the
    // data file's bytes.
    return testsupport::recordFile(sales, records::encodeSalesItemRecord);
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    // Opened in binary mode with truncation, so the bytes land unchanged and replace any file the
    // set-up installed.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class Holverd : public ::testing::TestWithParam<Case> {};

TEST_P(Holverd, Runs) {
    const Case& c = GetParam();
    MachineHarness pc(c.keys, c.machineConf);
    // Replaces the set-up's sales file with the case's records before the program reads it.
    writeFile(pc.file('C', "SUBINV.DAT"), salesFile(c.sales));
    // A snapshot taken before the run, so the last check can require CONTROL.DAT to be left byte
    // for byte unchanged.
    const std::string control = testsupport::readFile(pc.file('C', "CONTROL.DAT"));
    platform::Clock& clock = pc.machine().clock;
    // For example, "11-30-2026" gives month 11, day 30 and year 2026 through substr(0, 2),
    // substr(3, 2) and substr(6).
    ASSERT_TRUE(clock.setDate(std::stoi(c.clockDate.substr(0, 2)),
                              std::stoi(c.clockDate.substr(3, 2)),
                              std::stoi(c.clockDate.substr(6)))
                    .ok());
    // A fixed start time of 18:00:37. Entering a time keeps the seconds, so a typed 09:05 ends as
    // 09:05:37.
    ASSERT_TRUE(clock.setTime(18, 0, 37).ok());

    EXPECT_EQ(pc.run(startup_date_time::runHolverd), c.outcome) << pc.screenText();
    // Read after the run in the same form as Case::clock.
    EXPECT_EQ(clock.dateText() + " " + clock.timeText(), c.clock);
    for (const Row& r : c.rows) {
        // The entry's lead character 0 shows as a blank.
        std::string row = pc.row(r.row);
        std::replace(row.begin(), row.end(), '\0', ' ');
        EXPECT_EQ(row, r.text) << "row " << r.row << "\n" << pc.screenText();
    }
    // A zero row skips the cursor check, for runs that end rather than wait.
    if (c.waitingRow) {
        EXPECT_EQ(pc.machine().screen.cursorRow(), c.waitingRow);
    }

    // Runs that stop at a question or end with "exit", the printer faults included, must leave the
    // printer file empty. Runs that reach GASTOL must leave exactly the two bytes ESC @ in it.
    const bool printed = c.outcome == kGastol;
    EXPECT_EQ(testsupport::readFile(pc.dir() / "LPT1.PRN"), printed ? "\x1b@" : "");
    EXPECT_EQ(testsupport::readFile(pc.file('C', "CONTROL.DAT")), control);
}

// Names each instance by the case's name.
INSTANTIATE_TEST_SUITE_P(Holverd, Holverd, ::testing::ValuesIn(cases()),
                         [](const auto& p) { return std::string(p.param.name); });

// Reads the whole control file and decodes its bytes as an unsigned byte span.
records::ControlRecord controlOf(const std::filesystem::path& file) {
    const std::string bytes = testsupport::readFile(file);
    return records::decodeControlRecord(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// Keeps every other field of the decoded record, points the sales, customer and inventory files at
// one drive, and writes the record back in place.
void setSalesDrive(const std::filesystem::path& controlFile, char drive) {
    records::ControlRecord control = controlOf(controlFile);
    control.salesItemDrive = drive;
    control.customerDrive = drive;
    control.inventoryDrive = drive;
    const auto bytes = records::encodeControlRecord(control);
    writeFile(controlFile, std::string(bytes.begin(), bytes.end()));
}

// A sales drive that is not ready moves the three data files to drive C for good.
TEST(HolverdDrives, SalesDriveNotReadyMovesTheDataFilesToC) {
    // Keys "YY" accept the proposed time and date, so the date can only come from the sale read
    // after the move to C.
    MachineHarness pc("YY", "drive-B = not-ready");
    writeFile(pc.file('C', "SUBINV.DAT"), salesFile(kMarch15));
    // The sales file exists only on C, so reaching it proves that the move happened.
    setSalesDrive(pc.file('C', "CONTROL.DAT"), 'B');

    EXPECT_EQ(pc.run(startup_date_time::runHolverd), kGastol) << pc.screenText();
    // The proposal from the 15 March sale shows that the sales file on C was read.
    EXPECT_EQ(pc.machine().clock.dateText(), "03-16-1986");
    const records::ControlRecord control = controlOf(pc.file('C', "CONTROL.DAT"));
    // The move is written back to CONTROL.DAT, so later programs also find the files on C.
    EXPECT_EQ(std::string({control.salesItemDrive, control.customerDrive, control.inventoryDrive}),
              "CCC");
}

// Drive C not ready after the move ends the program instead of trying for ever.
TEST(HolverdDrives, DriveCNotReadyAfterTheMoveEndsTheProgram) {
    // With B as the current drive, the control file is read from B; both the configured drive A
    // and the fallback C are not ready.
    MachineHarness pc("YY", "current-drive = B\ndrive-A = not-ready\ndrive-C = not-ready");
    std::filesystem::copy_file(pc.file('C', "CONTROL.DAT"), pc.file('B', "CONTROL.DAT"));
    // Points the data files at A, which fails and triggers the move to C.
    setSalesDrive(pc.file('B', "CONTROL.DAT"), 'A');

    // The run ends instead of handing on to GASTOL.
    EXPECT_EQ(pc.run(startup_date_time::runHolverd), "exit");
    EXPECT_EQ(pc.row(16), "CANNOT LOCATE OBRIN.EXE !!!");
    EXPECT_EQ(pc.row(17), "UNRECOVERABLE ERROR # 71  !!!");
    // The move to C is saved to B's control file even though C then fails.
    EXPECT_EQ(controlOf(pc.file('B', "CONTROL.DAT")).salesItemDrive, 'C');
    // No date was taken, so the clock keeps its start date.
    EXPECT_EQ(pc.machine().clock.dateText(), "11-30-2026");
}

} // namespace
} // namespace vantro
