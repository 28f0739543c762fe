// WENDRA, billing: the statement of an account from its journal entries, and the
// program run headless on a small store.
#include "billing/statement.h"
#include "billing/statement_text.h"
#include "records/customer_record.h"
#include "records/journal_record.h"
#include "support/scenario.h"
#include "support/test_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace vantro {
namespace {

using records::JournalRecord;
using testsupport::customerRecord;
using testsupport::recordFile;
using testsupport::TestStore;

// 30 November 2026 is day 334; neither 2026 nor 2025 is a leap year.
const common::DateParts kStatementDate{11, 30, 26};

// Builds a journal entry for customer 1. A negative charge is a payment. Sales equals the charge
// only when the charge is positive and there is an invoice number. So onAccount(200, 40, 1001) has
// sales 40, and onAccount(300, 20) has sales 0.
JournalRecord onAccount(int day, float charge, float invoice = 0, float tax = 0) {
    JournalRecord j;
    j.customerNumber = 1;
    j.dayOfYear = static_cast<std::int16_t>(day);
    j.charge = charge;
    j.invoiceNumber = invoice;
    j.tax = tax;
    j.sales = charge > 0 && invoice != 0 ? charge : 0;
    return j;
}

// Holds the balance on the customer record, the journal, the expected printed lines and the
// expected ages. The ages are in cents, ordered current, 31 to 60, 61 to 90, over 90, as
// closingLines prints them.
struct StatementCase {
    const char* name;
    float balance;
    std::vector<JournalRecord> journal;
    std::vector<std::string> lines;
    billing::AgeBrackets owedByAge; // cents
};

// The entries must be added and then finished before of(1) gives customer 1's list. The layout
// then ages the list against the calendar of 11/30/26 (day 334).
billing::Statement statementOf(const StatementCase& c) {
    billing::AccountEntries entries(1, 1);
    entries.add(c.journal);
    entries.finish();
    return billing::layOutStatement(c.balance, entries.of(1),
                                    billing::StatementCalendar(kStatementDate));
}

// Columns: date 1, invoice 11, description 19, charges 42, payments 53, balance 64.
const std::vector<StatementCase> kStatementCases = {
    // A sale wholly on account counts with its tax; the inquiry labels it a charge.
    {"EachAgeBracketOldestFirst",
     85.70f,
     {onAccount(334, 10, 1004, 0.70f), onAccount(300, 20), onAccount(200, 40, 1001),
      onAccount(270, 15)},
     {"07/19/26    1001  Charge/Debit               40.00                  40.00",
      "09/27/26          Charge/Debit               15.00                  55.00",
      "10/27/26          Charge/Debit               20.00                  75.00",
      "11/30/26    1004  Charge/Debit               10.70                  85.70"},
     {1070, 2000, 1500, 4000}},
    {"PaymentTakesTheOldestChargeFirst",
     20,
     {onAccount(200, 50), onAccount(320, 30), onAccount(330, -60)},
     {"07/19/26          Charge/Debit               50.00                  50.00",
      "11/16/26          Charge/Debit               30.00                  80.00",
      "11/26/26          Payment                               60.00       20.00"},
     {2000, 0, 0, 0}},
    {"CreditBalanceIsCurrent",
     -15,
     {onAccount(300, 10), onAccount(310, -25)},
     {"10/27/26          Charge/Debit               10.00                  10.00",
      "11/06/26          Payment                               25.00      -15.00"},
     {-1500, 0, 0, 0}},
    {"PurgedEntryIsBroughtForward",
     50,
     {onAccount(0, 40), onAccount(330, 10)},
     {"                  Balance brought forward    40.00                  40.00",
      "11/26/26          Charge/Debit               10.00                  50.00"},
     {5000, 0, 0, 0}},
    {"BalanceWithoutEntriesIsOverNinetyDays",
     75,
     {},
     {"                  Balance brought forward    75.00                  75.00"},
     {0, 0, 0, 7500}},
    {"DayAfterTheStatementDateIsLastYears",
     25,
     {onAccount(334, 5), onAccount(340, 20)},
     {"12/06/25          Charge/Debit               20.00                  20.00",
      "11/30/26          Charge/Debit                5.00                  25.00"},
     {500, 0, 0, 2000}},
};

// Lets gtest print the case name instead of the raw bytes of the struct.
void PrintTo(const StatementCase& c, std::ostream* out) {
    *out << c.name;
}

class StatementLayout : public testing::TestWithParam<StatementCase> {};

// Each entry line is rendered through statementLineText and compared in order, so both the sort
// order and the column layout are checked.
TEST_P(StatementLayout, ListsTheEntriesAndAgesTheBalance) {
    const StatementCase& c = GetParam();
    const billing::Statement statement = statementOf(c);
    std::vector<std::string> lines;
    for (const billing::StatementLine& line : statement.lines)
        lines.push_back(billing::statementLineText(line));
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(statement.owedByAge, c.owedByAge);
}

// Names each instantiated case after StatementCase::name, so the names must be unique and valid as
// test names.
std::string caseName(const testing::TestParamInfo<StatementCase>& c) {
    return c.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, StatementLayout, testing::ValuesIn(kStatementCases), caseName);

// Case 0 ages as follows. Day 334 gives 10 + 0.70 tax = 10.70 current. Day 300 is 34 days back, so
// its 20.00 is in 31 to 60. Day 270 is 64 days back, so its 15.00 is in 61 to 90. Day 200 is 134
// days back, so its 40.00 is over 90. The total is 85.70.
TEST(StatementLayout, ClosesWithTheBalanceAndItsAges) {
    const billing::Statement statement = statementOf(kStatementCases[0]);
    EXPECT_EQ(billing::closingLines(statement),
              (std::vector<std::string>{
                  std::string(73, '-'),
                  "                                               ACCOUNT BALANCE     $85.70",
                  "",
                  "      CURRENT  31 TO 60 DAYS  61 TO 90 DAYS   OVER 90 DAYS     AMOUNT DUE",
                  "        10.70          20.00          15.00          40.00         $85.70",
              }));
}

// 1 owes 85.70 over four entries, 2 owes 0.50, 3 is deleted, 4 is in credit, 5 owes
// 12.00 that the journal does not explain.
class WendraRun : public testing::Test {
  protected:
    // The journal is case 0 for customer 1, plus a 30.00 payment by customer 4 on day 333, plus a
    // day-0 entry of 99 for customer 1. That makes six entries.
    void SetUp() override {
        std::vector<JournalRecord> journal = kStatementCases[0].journal;
        JournalRecord other = onAccount(333, -30);
        other.customerNumber = 4;
        journal.push_back(other);
        journal.push_back(onAccount(0, 99)); // purged
        store.write("CUSTFILE.DAT",
                    recordFile(std::vector{customerRecord(1, "ADAMS, ALBERT", 85.70f),
                                           customerRecord(2, "BAKER, BETTY", 0.5f),
                                           customerRecord(0, "CARTER, GONE", 40),
                                           customerRecord(4, "DAVIS, DORA", -30),
                                           customerRecord(5, "EVANS, ED", 12)},
                               records::encodeCustomerRecord));
        store.write("JOURNAL.DAT", recordFile(journal, records::encodeJournalRecord));
        // The store is given the entry count separately from the file, so it must match the
        // journal written (6 here).
        store.setJournalCount(static_cast<int>(journal.size()));
    }

    // Lines of the printout that start with the text.
    std::vector<std::string> printedStarting(const std::string& text) const {
        // Matches the text anywhere in a line, not only at its start.
        std::vector<std::string> found;
        for (const std::string& line : store.printedLines())
            if (line.find(text) != std::string::npos) found.push_back(line);
        return found;
    }

    TestStore store;
};

TEST_F(WendraRun, StatementsOfTheOwingAccountsOnePageEach) {
    const std::string customersBefore = store.read("CUSTFILE.DAT");
    const std::string journalBefore = store.read("JOURNAL.DAT");
    const auto run =
        testsupport::runScenario(store.machine(), "WENDRA", "{Enter}{Enter}{Enter}{Enter}{Snap} ");
    EXPECT_EQ(run.result.lastErrorLine(), "ended: start OBRIN");
    testsupport::expectRows(run, {{1, 12, "Statements printed                2"},
                                  {1, 13, "Total of the balances        $97.70"}});
    EXPECT_EQ(printedStarting("Account # "),
              (std::vector<std::string>{
                  "Account # 1                                       Statement Date  11/30/26",
                  "Account # 5                                       Statement Date  11/30/26"}));
    EXPECT_EQ(printedStarting("ADAMS").front(),
              "ADAMS, ALBERT                                     Page  1");
    // Only customer 5 gets a brought-forward line, for the 12.00 its journal lacks. Customer 1's
    // balance already equals its dated entries, so its day-0 entry of 99 adds none.
    EXPECT_EQ(printedStarting("Balance brought forward"),
              (std::vector<std::string>{
                  "                  Balance brought forward    12.00                  12.00"}));
    // Each of the two statements fits on one page and so brings one form feed.
    EXPECT_EQ(printedStarting("\f").size(), 2u);
    // Printing statements must not write to either data file.
    EXPECT_EQ(store.read("CUSTFILE.DAT"), customersBefore);
    EXPECT_EQ(store.read("JOURNAL.DAT"), journalBefore);
}

TEST_F(WendraRun, AnyBalanceInARangeAtADate) {
    // Customers 2 to 4, every balance, on 31 October: the day-334 entry of customer 4
    // is last year's.
    const auto run =
        testsupport::runScenario(store.machine(), "WENDRA", "2{Enter}4{Enter}N10/31/26{Snap} ");
    EXPECT_EQ(run.result.lastErrorLine(), "ended: start OBRIN");
    testsupport::expectRows(run, {{1, 12, "Statements printed                2"}});
    EXPECT_EQ(printedStarting("Statement Date").size(), 2u);
    EXPECT_EQ(printedStarting("Payment"),
              (std::vector<std::string>{
                  "11/29/25          Payment                               30.00      -30.00"}));
    // The statement of customer 4, at -30.00, is the one marked as a credit balance.
    EXPECT_EQ(printedStarting("CREDIT BALANCE").size(), 1u);
}

TEST_F(WendraRun, QuestionsStepBackAndRefuseImpossibleDates) {
    // Escape at the date goes back to the owing question, at the end number to the
    // start; 02/30/26 is asked again; Escape at the start leaves for the menu.
    const auto run = testsupport::runScenario(store.machine(), "WENDRA",
                                              "1{Enter}{Esc}{Enter}{Enter}Y{Esc}{Esc}{Esc}");
    EXPECT_EQ(run.result.lastErrorLine(), "ended: start OBRIN");
    const auto refused =
        testsupport::runScenario(store.machine(), "WENDRA", "{Enter}{Enter}Y02/30/26{Snap}");
    testsupport::expectRows(refused, {{1, 16, "NOT A DATE, TYPE MM/DD/YY !!!"}});
    // Neither run may print anything, since no question was ever completed.
    EXPECT_TRUE(store.printedLines().empty());
}

// 45 entries: the first 40 on page 1, the rest and the closing lines on page 2, each
// page with the letterhead and the customer's head.
TEST(Wendra, ALongStatementGoesOnOverPagesNumberedForItsCustomer) {
    TestStore store;
    std::vector<JournalRecord> journal;
    // The 45 one-dollar charges fall on days 1 to 45, that is 1 January to 14 February 2026. Day
    // 40 is 9 February.
    for (int day = 1; day <= 45; ++day)
        journal.push_back(onAccount(day, 1));
    store.write("CUSTFILE.DAT", recordFile(std::vector{customerRecord(1, "ADAMS, ALBERT", 45)},
                                           records::encodeCustomerRecord));
    store.write("JOURNAL.DAT", recordFile(journal, records::encodeJournalRecord));
    store.setJournalCount(static_cast<int>(journal.size()));
    const auto run =
        testsupport::runScenario(store.machine(), "WENDRA", "{Enter}{Enter}{Enter}{Enter} ");
    EXPECT_EQ(run.result.lastErrorLine(), "ended: start OBRIN");
    const std::vector<std::string> printed = store.printedLines();
    std::vector<std::string> heads;
    for (std::size_t i = 0; i < printed.size(); ++i)
        if (printed[i].starts_with("ADAMS, ALBERT")) heads.push_back(printed[i]);
    EXPECT_EQ(heads, (std::vector<std::string>{
                         "ADAMS, ALBERT                                     Page  1",
                         "ADAMS, ALBERT                                     Page  2"}));
    // Entry 40 (9 February) ends page 1, entry 41 follows the head of page 2.
    const auto page2 = std::ranges::find(printed, heads.back());
    const auto entry40 = std::ranges::find(
        printed, "02/09/26          Charge/Debit                1.00                  40.00");
    const auto entry41 = std::ranges::find(
        printed, "02/10/26          Charge/Debit                1.00                  41.00");
    EXPECT_LT(entry40, page2);
    EXPECT_LT(page2, entry41);
    // Checks that entry 41 was found; without this, the ordering checks could pass against end().
    EXPECT_NE(entry41, printed.end());
    // Two form feeds, one for each of the two pages of the single statement.
    EXPECT_EQ(
        std::ranges::count_if(printed, [](const std::string& l) { return l.starts_with("\f"); }),
        2);
}

// The printer is absent and the operator chooses Ignore: nothing is printed, and the
// screen says so beside the count.
TEST(Wendra, AnIgnoredPrinterIsReported) {
    TestStore store;
    store.write("CUSTFILE.DAT", recordFile(std::vector{customerRecord(1, "ADAMS, ALBERT", 45)},
                                           records::encodeCustomerRecord));
    store.addMachineSettings("printer = absent");
    const auto run =
        testsupport::runScenario(store.machine(), "WENDRA", "{Enter}{Enter}{Enter}{Enter}I{Snap} ");
    EXPECT_EQ(run.result.lastErrorLine(), "ended: start OBRIN");
    testsupport::expectRows(run, {{1, 14, "PRINTER IGNORED: STATEMENTS WERE NOT ALL PRINTED !!!"}});
    EXPECT_TRUE(store.printedLines().empty());
}

TEST(Wendra, AnEmptyCustomerFileHandsOverToTheCustomerMaintenance) {
    TestStore store;
    // No keys are typed: with no customer file written, the run goes straight on to LORMAT.
    const auto run = testsupport::runScenario(store.machine(), "WENDRA", "");
    EXPECT_EQ(run.result.lastErrorLine(), "ended: start LORMAT");
}

} // namespace
} // namespace vantro
