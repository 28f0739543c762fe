// MELVOR, the sales file maintenance program, run headless on a small store.
#include "records/control_record.h"
#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/sales_item_record.h"
#include "support/case_name.h"
#include "support/in_process.h"
#include "support/key_steps.h"
#include "support/scenario.h"
#include "support/test_store.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace vantro {
namespace {

using records::SalesItemRecord;
using testsupport::customerRecord;
using testsupport::encodedRecords;
using testsupport::recordFile;
using testsupport::repeat;
using testsupport::TestStore;

// Length of one sales record, used to cut SUBINV.DAT into records.
constexpr std::size_t kSalesLength = records::kSalesItemRecordLength;

// A sale in July 85 with day, item, customer, price and count from the arguments. The expiry day
// is day plus 1 with no carry into August, so day 31 gives 32.
SalesItemRecord sale(char status, int item, int customer, int day, float price, int count) {
    SalesItemRecord s;
    s.status = status;
    s.itemRecordNumber = static_cast<std::int16_t>(item);
    s.customerNumber = static_cast<std::int16_t>(customer);
    s.soldMonth = 7;
    s.soldDay = static_cast<std::int16_t>(day);
    s.soldYear = 85;
    s.expiryMonth = 7;
    s.expiryDay = static_cast<std::int16_t>(day + 1);
    s.expiryYear = 85;
    s.price = price;
    s.itemCount = static_cast<std::int16_t>(count);
    return s;
}

// The sales file: five sales, the fourth with a status letter of its own and a price
// too wide for the line.
std::vector<SalesItemRecord> sales() {
    // These are the sales kLine1 to kLine5 show: T as Returned, C as Cancelled, X as X itself, and
    // the 99999 price, too wide for its field, behind a percent sign.
    return {sale('S', 1, 1, 1, 12.5f, 1), sale('T', 3, 2, 2, 1234.5f, 2), sale('C', 1, 4, 3, 5, 1),
            sale('X', 3, 1, 4, 99999, 3), sale('S', 1, 2, 4, 7.25f, 1)};
}

// An inventory record with only its item number and description set.
records::InventoryRecord item(std::string number, std::string description) {
    records::InventoryRecord i;
    i.itemNumber = std::move(number);
    i.description = std::move(description);
    return i;
}

// Store layouts the scenarios start from; salesOf and countOf turn each one into records and a
// count.
enum class Shape {
    Standard,   // five sales and an old record behind the count
    Exact,      // five sales, nothing behind them
    Empty,      // count 0, no records
    AllPurged,  // three records, every one purged
    LongReport, // 130 sales, every thirteenth purged
    FullCount,  // five sales under a count of 32767, the most it can hold
};

// The records SUBINV.DAT gets for a shape; countOf gives the count the control record gets, which
// can differ from the number of records filed.
std::vector<SalesItemRecord> salesOf(Shape shape) {
    std::vector<SalesItemRecord> list;
    switch (shape) {
    case Shape::Standard:
        list = sales();
        list.push_back(sale('S', 3, 4, 28, 1, 1)); // behind the count: never shown
        break;
    case Shape::Exact:
    case Shape::FullCount:
        // FullCount files the same five sales as Exact; only countOf tells them apart.
        list = sales();
        break;
    case Shape::Empty:
        break;
    case Shape::AllPurged:
        // The first three sales, each purged, so the file has records but nothing to show.
        list = {sales()[0], sales()[1], sales()[2]};
        for (auto& s : list)
            records::purgeSalesItem(s);
        break;
    case Shape::LongReport:
        for (int n = 1; n <= 130; ++n) {
            // Sale n falls on day 1 + n % 28 at a price of n, so sale 1 is on 7/2/85 at 1.00 and
            // sale 129 on 7/18/85 at 129.00. Sales 13, 26, ..., 130 are purged, ten in all,
            // leaving 120 to print.
            list.push_back(sale('S', 1, 1, 1 + n % 28, static_cast<float>(n), 1));
            if (n % 13 == 0) records::purgeSalesItem(list.back());
        }
        break;
    }
    return list;
}

// The sales record count the control record is set to; FullCount claims 32767 while only five
// records are filed.
int countOf(Shape shape) {
    switch (shape) {
    case Shape::Empty:
        return 0;
    case Shape::AllPurged:
        return 3;
    case Shape::LongReport:
        return 130;
    case Shape::FullCount:
        return 32767;
    default:
        return 5;
    }
}

// Every store holds the shape's sales under its count, customers 1 to 4 with 3 filed under number
// 0, and items 1 to 3 with item 2 numbered DELETED. Machine settings are added only when given.
std::unique_ptr<TestStore> makeStore(Shape shape, std::string_view machineSettings = {}) {
    auto store = std::make_unique<TestStore>();
    store->write("SUBINV.DAT", recordFile(salesOf(shape), records::encodeSalesItemRecord));
    records::ControlRecord control = store->control();
    // The count is cast to int16, whose highest value is the 32767 of FullCount.
    control.salesRecordCount = static_cast<std::int16_t>(countOf(shape));
    store->setControl(control);
    // Customer 3 is deleted.
    store->write(
        "CUSTFILE.DAT",
        recordFile(std::vector{customerRecord(1, "ADAMS, ALBERT"), customerRecord(2, "SMITH, JOHN"),
                               customerRecord(0, "SMYTHE, GONE"), customerRecord(4, "SMALL, ANN")},
                   records::encodeCustomerRecord));
    // Item 2 is deleted.
    store->write("INVENTRY.DAT",
                 recordFile(std::vector{item("A100", "GAME ONE"), item("DELETED", "OLD GAME"),
                                        item("B200", "MOVIE TWO")},
                            records::encodeInventoryRecord));
    if (!machineSettings.empty()) store->addMachineSettings(machineSettings);
    return store;
}

// One MELVOR run: the store shape, the keys, how the run must end and the screen rows it must
// show, then what it writes.
struct Scenario {
    const char* name;
    Shape shape;
    std::string keys;
    std::string outcome;
    // Each row names a {Snap} counted from 1, or 0 for the screen at the end of the run, then a
    // screen row and its text.
    std::vector<testsupport::SnapRow> rows;
    // What the run writes; every other byte of the files stays as it was.
    int salesRecordCount = 5;
    std::map<int, SalesItemRecord> written = {};
    // The clock in month-day-year order; 07-05-1985 makes a new sale's date 7/ 5/85.
    std::string clock = "07-05-1985 10:00:00";
    std::string machineSettings = {};
};

const std::string kWaiting = "ended: waiting for a key in MELVOR";
// kTitle heads the menu; kShortTitle is the start of the title that each function's screens extend
// with their own words.
const std::string kTitle = "          S A L E S  F I L E  M A I N T E N A N C E";
const std::string kShortTitle = "          S A L E S  F I L E  ";
const std::string kHeading = "SOLD DATE  ITEM #  SALES STATUS   PRICE CUST # ITEMS EXPIRY DATE";
const std::string kSelection = "               Selection ?";
// N stands as the answer, and Enter takes it: the display scenario wraps from sale 1 back to sale
// 5 on Enter.
const std::string kAnswer = "(N)ext, (P)revious, (D)elete or (Q)uit N";

// The five sales as the sales line shows them.
const std::string kLine1 = " 7/ 1/85      1     Sold            12.50      1      1  7/ 2/85";
// Status T shows as Returned, and the price 1234.5 fills its field as 1234.50.
const std::string kLine2 = " 7/ 2/85      3     Returned      1234.50      2      2  7/ 3/85";
const std::string kLine3 = " 7/ 3/85      1     Cancelled        5.00      4      1  7/ 4/85";
// A price too wide for its field is shown behind a percent sign.
const std::string kLine4 = " 7/ 4/85      3     X             %99999.00      1      3  7/ 5/85";
const std::string kLine5 = " 7/ 4/85      1     Sold             7.25      2      1  7/ 5/85";
// A new sale on 5 July 85, and the line waiting for its sale month.
const std::string kNewLine = " 7/ 5/85      0     B                0.00      0      0  7/ 6/85";
// The same new line, with the sale month replaced by the underscore of the field being asked.
const std::string kNewLineAsked =
    " _/ 5/85      0     B                0.00      0      0  7/ 6/85";

// Enter on every field of a line and at "Correct (Y/N)?".
const std::string kEnterLine = repeat("{Enter}", 12);

// The sale that Enter on every field files: status B, no item, no customer, price and count 0,
// dated on the clock's day 5 and expiring on day 6.
SalesItemRecord newSale() {
    return sale('B', 0, 0, 5, 0, 0);
}

// The same new sale at every record number from `from` to `to`, both included.
std::map<int, SalesItemRecord> newSales(int from, int to) {
    std::map<int, SalesItemRecord> written;
    for (int n = from; n <= to; ++n)
        written[n] = newSale();
    return written;
}

SalesItemRecord purged(SalesItemRecord s) {
    records::purgeSalesItem(s);
    return s;
}

// Adds nine full lines, stops the tenth at its expiry year for the first snap, then finishes it
// and snaps again. The tenth line fills row 13, and the eleventh starts on a wiped screen at row
// 4.
std::string tenLines() {
    return "1" + repeat(kEnterLine, 9) + repeat("{Enter}", 10) + "{Snap}{Enter}{Enter}{Snap}";
}

// clang-format off
const std::vector<Scenario>& scenarios() {
    // Built once on first use; ValuesIn copies each entry into a test case.
    static const std::vector<Scenario> table = {
        // The menu.
        {"EscapeAtTheMenu", Shape::Standard, "{Esc}", "ended: start OBRIN",
         {{0, 1, kTitle},
          {0, 2, std::string(64, '_')},
          {0, 4, "               F1. Add a Sale"},
          {0, 9, "               F6. Return to Sales Screen"},
          {0, 16, kSelection}}},
        {"F5ToTheMainMenu", Shape::Standard, "{F5}", "ended: start OBRIN",
         {{0, 16, kSelection + "  5"}}},
        {"F6ToTheSalesScreen", Shape::Standard, "6", "ended: start GASTOL",
         {{0, 16, kSelection + "  6"}}},
        {"OtherKeysDoNothingAndF3Corrects", Shape::Standard, "7x{F7}{Snap}{F3}{Snap}", kWaiting,
         {{1, 16, kSelection},
          {2, 1, kShortTitle + "CORRECT"},
          {2, 2, kHeading},
          {2, 3, std::string(63, '_')},
          {2, 16, "Record # _____"}}},

        // Adding.
        {"AddWithEnterEverywhere", Shape::Standard, "1{Snap}" + kEnterLine + "{Snap}", kWaiting,
         {{1, 1, kShortTitle + "A D D ->            Month (01-12)"},
          {1, 2, kHeading},
          {1, 4, kNewLineAsked},
          {1, 5, ""},
          {2, 4, kNewLine},
          {2, 5, kNewLineAsked}},
         6, newSales(6, 6)},
        {"ExpiryHasNoCarryIntoTheNextMonth", Shape::Standard, "1" + kEnterLine, kWaiting, {},
         6, {{6, [] { SalesItemRecord s = sale('B', 0, 0, 31, 0, 0); return s; }()}},
         "07-31-1985 10:00:00"},
        {"AddChecksTheItem", Shape::Standard,
         "1{Enter}{Enter}{Enter}0{Enter}{Snap}4{Enter}{Snap}2{Enter}{Snap}3{Enter}{Snap}", kWaiting,
         {{1, 1, kShortTitle + "A D D ->            Item  #"},
          {1, 16, "0 not found!!!"},
          {2, 16, "4 not found!!!"},
          {3, 16, "2 not found!!!"},
          {4, 1, kShortTitle + "A D D ->            Status(S,C,T)"},
          {4, 4, " 7/ 5/85      3                      0.00      0      0  7/ 6/85"},
          {4, 16, "B200            MOVIE TWO"}}},
        {"AddChecksTheCustomer", Shape::Standard,
         "1" + repeat("{Enter}", 6) + "{Snap}3{Enter}{Snap}5{Enter}{Snap}2{Enter}{Snap}", kWaiting,
         {{1, 1, kShortTitle + "A D D ->            Customer #"},
          {1, 16, ""},
          {2, 16, "Customer # 3  not found!!!"},
          {3, 16, "Customer # 5  not found!!!"},
          {4, 4, " 7/ 5/85      0     B                0.00      2     __  7/ 6/85"},
          {4, 16, "SMITH, JOHN"}}},
        {"StatusTypedInLowerCase", Shape::Standard,
         "1{Enter}{Enter}{Enter}{Enter}s{Snap}12.50{Enter}1{Enter}" + repeat("{Enter}", 5),
         kWaiting,
         {{1, 4, " 7/ 5/85      0     Sold           ______      0      0  7/ 6/85"}},
         6, {{6, [] { SalesItemRecord s = newSale(); s.status = 'S'; s.price = 12.5f;
                      // A lower-case s is filed as S. The one-letter status field needs no Enter,
                      // so the 1 typed after the price goes to the customer.
                      s.customerNumber = 1; return s; }()}}},
        {"EscapeStepsBackAndNKeepsTheLine", Shape::Standard,
         "1{Enter}{Enter}{Enter}{Enter}T{Esc}{Snap}{Enter}3.5{Enter}" + repeat("{Enter}", 5) +
             "{Esc}{Snap}{Enter}N{Snap}{Esc}",
         kWaiting,
         {{1, 1, kShortTitle + "A D D ->            Status(S,C,T)"},
          {1, 4, " 7/ 5/85      0      eturned                   0      0  7/ 6/85"},
          {2, 1, kShortTitle + "A D D ->            Year (01-99)"},
          {2, 4, " 7/ 5/85      0     Returned         3.50      0      0  7/ 6/ _"},
          {2, 16, ""},
          {3, 1, kShortTitle + "A D D ->            Month (01-12)"},
          {3, 4, " _/ 5/85      0     Returned         3.50      0      0  7/ 6/85"},
          {0, 16, kSelection}}},
        {"TenLinesThenTheScreenIsWiped", Shape::Standard, tenLines(), kWaiting,
         {{1, 1, kShortTitle + "A D D ->            Year (01-99)"},
          {1, 12, kNewLine},
          {1, 13, " 7/ 5/85      0     B                0.00      0      0  7/ 6/ _"},
          {2, 1, std::string(50, ' ') + "Month (01-12)"},
          {2, 2, ""},
          {2, 3, ""},
          {2, 4, kNewLineAsked},
          {2, 5, ""},
          {2, 13, ""}},
         15, newSales(6, 15)},
        {"EmptyFileAllowsAdding", Shape::Empty, "1" + kEnterLine, kWaiting, {}, 1,
         newSales(1, 1)},
        // A full disk: the record goes first, so the count never runs ahead of it.
        {"DiskFullWhileAdding", Shape::Exact, "1" + kEnterLine, "ended: start NEVRIK",
         {{0, 16, "DISK FULL !!!"}}, 5, {}, "07-05-1985 10:00:00", "drive-C-free = 0"},
        {"DiskFullOnTheSecondSale", Shape::Exact, "1" + kEnterLine + kEnterLine,
         "ended: start NEVRIK", {{0, 16, "DISK FULL !!!"}}, 6, newSales(6, 6),
         "07-05-1985 10:00:00", "drive-C-free = 30"},

        {"FullCountTakesNoMoreSales", Shape::FullCount, "1" + kEnterLine + "{Snap}", kWaiting,
         {{1, 4, kNewLineAsked}}, 32767},

        // Correcting.
        {"CorrectWithNothingChanged", Shape::Standard,
         "3{Snap}6{Enter}{Snap}2{Enter}{Snap}" + kEnterLine + "{Snap}0{Enter}{Snap}", kWaiting,
         {{1, 1, kShortTitle + "CORRECT"},
          {1, 16, "Record # _____"},
          {2, 16, "Record # _____"},
          {3, 1, kShortTitle + "CORRECT             Month (01-12)"},
          {3, 4, " _/ 2/85      3     Returned      1234.50      2      2  7/ 3/85"},
          {4, 4, ""},
          {4, 16, "Record # _____"},
          {0, 1, kTitle}}},
        {"CorrectTheSaleMonth", Shape::Standard, "3" "1{Enter}" "08" + repeat("{Enter}", 11),
         kWaiting, {}, 5, {{1, [] { SalesItemRecord s = sales()[0]; s.soldMonth = 8; return s; }()}}},

        // Purge and display.
        {"DisplayPagesNewestFirstAndWraps", Shape::Standard,
         "2{Snap}N{Snap}NN{Snap}P{Snap}NN{Snap}{Enter}{Snap}P{Snap}Q{Snap}", kWaiting,
         {{1, 1, kShortTitle + "R e c o r d # ->                5"},
          {1, 4, kLine5},
          {1, 16, kAnswer},
          {2, 5, kLine4},
          {3, 7, kLine2},
          {4, 1, kShortTitle + "R e c o r d # ->                3"},
          {4, 8, kLine3},
          {5, 10, kLine1},
          {6, 11, kLine5},
          {7, 1, kShortTitle + "R e c o r d # ->                5"},
          {7, 12, kLine5},
          {8, 1, kTitle}}},
        {"DisplayStartsANewPageAfterElevenLines", Shape::Standard,
         "2" + repeat("N", 10) + "{Snap}N{Snap}", kWaiting,
         {{1, 14, kLine5}, {2, 4, kLine4}, {2, 5, ""}, {2, 14, ""}}},
        {"PurgeKeepsCustomerAndCount", Shape::Standard, "2ND{Snap}NNNN{Snap}P{Snap}Q", kWaiting,
         {{1, 5, kLine4},
          {1, 6, kLine3},
          {2, 9, kLine5},
          {2, 10, kLine3},
          {3, 11, kLine3}},
         5, {{4, purged(sales()[3])}}},

        // No data.
        {"EmptyFileRefusesDisplay", Shape::Empty, "2{Snap}", kWaiting, {{1, 1, kTitle}}, 0},
        {"EverySalePurged", Shape::AllPurged, "2{Snap}", kWaiting, {{1, 1, kTitle}}, 3},

        // Printing with the printer unusable: asked at every line, Ignore skips it.
        {"PrinterNotReady", Shape::Standard, "4R" + repeat("I", 15) + "{Snap}I", kWaiting,
         {{1, 1, kShortTitle + "P R I N T"},
          {1, 16, "Printer not ready!"},
          {1, 17, "Abort, Retry or Ignore"},
          {0, 1, kTitle}},
         5, {}, "07-05-1985 10:00:00", "printer = not-ready"},
        // A full page with the printer unusable makes no page break: 10 heading lines,
        // 120 sales lines, one form feed for the full page and one at the end.
        {"PrinterAbsentThroughALongReport", Shape::LongReport, "4" + repeat("I", 131) + "{Snap}I",
         kWaiting,
         {{1, 16, "Printer Not available"},
          {1, 17, "Abort, Retry or Ignore"},
          {1, 18, " 7/18/85      1     Sold           129.00      1      1  7/19/85"},
          {0, 1, kTitle}},
         130, {}, "07-05-1985 10:00:00", "printer = absent"},
        // A printer that fails on every line passes the check: each failure is asked
        // about, and an ignored form feed still ends its page (10 heading lines, 120
        // sales lines, two page breaks of a form feed and 5 heading lines each, the last
        // form feed), 143 questions.
        {"PrinterTimeoutKeepsThePageBreaks", Shape::LongReport,
         "4" + repeat("I", 142) + "{Snap}I", kWaiting,
         {{1, 17, "Abort, Retry or Ignore"}, {0, 1, kTitle}},
         130, {}, "07-05-1985 10:00:00", "printer = timeout"},
        {"AbortAtThePrinterQuestion", Shape::Standard, "4A", "ended: start OBRIN", {}, 5, {},
         "07-05-1985 10:00:00", "printer = absent"},
    };
    return table;
}
// clang-format on

void PrintTo(const Scenario& s, std::ostream* out) {
    *out << s.name;
}

class MelvorScenario : public ::testing::TestWithParam<Scenario> {};

// Each scenario runs on its own store. The four files are read first, so expectOnlyWrites can
// require the sales count to equal salesRecordCount, the SUBINV.DAT records in written to match,
// and everything else in the four files to be unchanged.
TEST_P(MelvorScenario, Runs) {
    const Scenario& s = GetParam();
    auto store = makeStore(s.shape, s.machineSettings);
    const auto before = testsupport::readStoreFiles(
        *store, {"SUBINV.DAT", "CONTROL.DAT", "CUSTFILE.DAT", "INVENTRY.DAT"});
    auto run = testsupport::runScenario(store->machine(), "MELVOR", s.keys, s.clock);

    // The run must end as the scenario says and show its rows at each snap.
    testsupport::expectRun(run, s.outcome, s.rows);
    testsupport::expectOnlyWrites(
        before, *store,
        {.counter = "salesRecordCount",
         .count = s.salesRecordCount,
         .records = {{"SUBINV.DAT",
                      {kSalesLength, encodedRecords(s.written, records::encodeSalesItemRecord)}}}});
    // With the printer unusable, nothing may reach the printed lines.
    if (s.machineSettings.starts_with("printer")) {
        EXPECT_TRUE(store->printedLines().empty());
    }
}

// caseName is the name generator for the instances.
INSTANTIATE_TEST_SUITE_P(Melvor, MelvorScenario, ::testing::ValuesIn(scenarios()),
                         testsupport::caseName);

// The report of 130 sales, ten of them purged: pages of 58, 58 and 4 sales lines, each
// page ended by a form feed, under the letterhead and the page headings.
TEST(MelvorReport, PagesOf58Lines) {
    // A working printer: option 4 prints the whole report with no question to answer.
    auto store = makeStore(Shape::LongReport);
    auto run = testsupport::runScenario(store->machine(), "MELVOR", "4", "07-05-1985 10:00:00");
    EXPECT_EQ(run.result.lastErrorLine(), kWaiting);
    const std::vector<std::string> printed = store->printedLines();

    // One counter per page: each form feed closes the current count and opens a new one, so the
    // final form feed leaves a trailing 0.
    std::vector<int> salesLines{0};
    std::vector<std::string> pageLines;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        const std::string& line = printed[i];
        if (line == "\f") {
            salesLines.push_back(0);
        } else if (line.starts_with("Page")) {
            pageLines.push_back(line);
            EXPECT_EQ(printed.at(i - 1), std::string(28, ' ') + "SALES  REPORT");
            EXPECT_EQ(printed.at(i + 2),
                      "SOLD  DATE ITEM #   SALES  STATUS  PRICE CUSTOMER #  EXPIRY DATE");
            EXPECT_EQ(printed.at(i + 3), std::string(64, '-'));
        } else if (line.size() == 64 && line[2] == '/') {
            ++salesLines.back();
        }
    }
    // 120 sales lines, the ten purged sales left out, in pages of 58, 58 and 4.
    EXPECT_EQ(salesLines, (std::vector<int>{58, 58, 4, 0}));
    EXPECT_EQ(pageLines, (std::vector<std::string>{"Page 1 ", "Page 2 ", "Page 3 "}));
    // Asserted first, so the indexing below stays inside the printed lines.
    ASSERT_GE(printed.size(), 11u);
    // The letterhead's second line carries the clock's date from column 69.
    EXPECT_EQ(printed[1].substr(69), "07-05-1985");
    // The first sales line comes after ten heading lines and is sale 1, as the report runs in file
    // order.
    EXPECT_EQ(printed[10], " 7/ 2/85      1     Sold             1.00      1      1  7/ 3/85");
    EXPECT_EQ(printed.back(), "\f");
}

// Messages that stand on the screen only during the brief pause that follows them.
struct PauseCase {
    const char* name;
    Shape shape;
    std::string keys;
    std::vector<std::string> row16AtPauses;
};

void PrintTo(const PauseCase& c, std::ostream* out) {
    *out << c.name;
}

class MelvorPause : public ::testing::TestWithParam<PauseCase> {};

TEST_P(MelvorPause, ShowsTheMessage) {
    const PauseCase& c = GetParam();
    auto store = makeStore(c.shape);
    // runHeadlessInProcess is used here because rowAtEachPause reads the screen at every pause of
    // this run.
    auto run = testsupport::runHeadlessInProcess(store->machine(), "MELVOR", c.keys);
    EXPECT_EQ(run.outcome.line, kWaiting);
    // Row 16 at each pause must match the list in order, one entry per pause.
    EXPECT_EQ(testsupport::rowAtEachPause(run, 16), c.row16AtPauses);
}

const std::string kCaution = "*** CAUTION *** SYSTEM INTERACTIVE MODE NOT IN USE";
// With an empty file, the no-data message comes without the caution; with every sale purged, the
// caution comes first.
const std::string kNoData = "NO SALES DATA IN SYSTEM !!!";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Melvor, MelvorPause,
    ::testing::Values(
        PauseCase{"CautionForAllButPrinting", Shape::Standard, "1{Esc}2Q3{Esc}{Enter}{Esc}4",
                  std::vector<std::string>(4, kCaution)},
        PauseCase{"NoDataForEveryFunctionButAdding", Shape::Empty, "2341",
                  {kNoData, kNoData, kNoData, kCaution}},
        PauseCase{"NoDataOnceEverySaleIsPurged", Shape::AllPurged, "2", {kCaution, kNoData}},
        PauseCase{"SalesFileFull", Shape::FullCount, "1" + kEnterLine,
                  {kCaution, "SALES FILE FULL !!!"}}),
    testsupport::caseName);
// clang-format on

} // namespace
} // namespace vantro
