// DUNVEL, the customer transaction inquiry, run headless on a small store.
#include "records/customer_record.h"
#include "records/journal_record.h"
#include "support/case_name.h"
#include "support/scenario.h"
#include "support/test_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vantro {
namespace {

using records::CustomerRecord;
using records::JournalRecord;
using testsupport::customerRecord;
using testsupport::recordFile;
using testsupport::TestStore;

// A name of the full 40 characters; lists show its first 38.
const std::string kLongName = "BARTHOLOMEW-FEATHERSTONEHAUGH, ALEXANDRA";
// sizeof counts the terminating null, so 41 proves the literal has 40 characters; the assert
// checks this literal rather than kLongName, so the two must be edited together.
static_assert(sizeof("BARTHOLOMEW-FEATHERSTONEHAUGH, ALEXANDRA") == 41);

// 1: 0.99 owed; 2: SMITH with the three entries; 3: the long name; 5: deleted; 6: in
// credit; 7: seven entries; 9: carries another number. The S chain of the index still
// holds 5 and 9 as they were before.
std::vector<CustomerRecord> customers() {
    // The vector order is the record order of CUSTFILE.DAT: element 4 (SMYTHE, number 0) is record
    // 5 and element 8 (SMALLWOOD, number 12) is record 9. customersAsIndexed depends on those
    // positions.
    return {customerRecord(1, "ADAMS, ALBERT", 0.99f), customerRecord(2, "SMITH, JOHN", 1),
            customerRecord(3, kLongName, 12.5f),       customerRecord(4, "SMALL, ANN"),
            customerRecord(0, "SMYTHE, GONE", 5),      customerRecord(6, "NORTH, NED", -50),
            customerRecord(7, "PAGE, PAT", 0.5f),      customerRecord(8, "CHASE, CARL", 100),
            customerRecord(12, "SMALLWOOD, MOVED", 3)};
}

// Builds the key index from the numbers the records had before. The index then still files records
// 5 and 9 under 5 and 9 while the file holds 0 and 12, so LookupByNumber's "5" and LookupByName's
// "SMALLW" both come back NOT FOUND.
std::vector<CustomerRecord> customersAsIndexed() {
    auto list = customers();
    list[4].customerNumber = 5;
    list[8].customerNumber = 9;
    return list;
}

// Sets only the customer and the day. The narrowing casts are harmless because every number used
// here fits in 16 bits.
JournalRecord entry(int customer, int day) {
    JournalRecord j;
    j.customerNumber = static_cast<std::int16_t>(customer);
    j.dayOfYear = static_cast<std::int16_t>(day);
    return j;
}

// Takes the record by value and returns the changed copy, so it wraps entry() in one expression.
JournalRecord withCharge(JournalRecord j, float charge) {
    j.charge = charge;
    return j;
}

// Sets the cash and the tax together; tax stays 0 unless given. Record 7's 10.00 with .70 tax
// shows on SMITH's list as a 10.70 debit.
JournalRecord withCash(JournalRecord j, float cash, float tax = 0) {
    j.cash = cash;
    j.tax = tax;
    return j;
}

// SMITH's entries are records 3, 7 and 9 (and the purged 4); PAGE's seven are 5, 6, 8
// and 10 to 13, the oldest dated day 32. Record 14 lies behind the count.
std::vector<JournalRecord> journal() {
    // Element i is journal record i+1. SMITH's entries are elements 2, 3, 6 and 8, and PAGE's
    // seven are elements 4, 5, 7 and 9 to 12. The last element, a 99.00 SMITH payment on day 334,
    // is record 14; if it were ever counted it would head SMITH's list.
    return {
        withCash(entry(8, 300), 5),       withCash(entry(8, 301), 6),
        withCharge(entry(2, 305), 50),    withCharge(entry(2, 310), 1000) /* purged below */,
        withCash(entry(7, 32), 1),        withCash(entry(7, 300), 1),
        withCash(entry(2, 320), 10, .7f), withCash(entry(7, 301), 1),
        withCharge(entry(2, 334), -20),   withCash(entry(7, 302), 1),
        withCash(entry(7, 303), 1),       withCash(entry(7, 304), 1),
        withCash(entry(7, 305), 1),       withCash(entry(2, 334), 99),
    };
}

// One fewer than the 14 records written. The count in the control file, not the file's size,
// decides how far the journal is read.
constexpr int kJournalCount = 13;

// DaysPastTheYear: SMITH's newest entry is dated day 366 (the clock's year has 365) and
// the oldest a damaged day 400.
enum class Shape { Standard, NoCustomers, DaysPastTheYear };

// Builds a fresh store for each scenario, so no run sees what another left behind.
std::unique_ptr<TestStore> makeStore(Shape shape, const std::string& machineSettings) {
    auto store = std::make_unique<TestStore>();
    auto entries = journal();
    // Record 4 (SMITH's 1000.00 charge) gets day 0, which is the purge noted beside it in
    // journal(). kSmith1 to kSmith3 leave it out.
    entries[3].dayOfYear = 0;
    // Record 9 (SMITH's newest, day 334) becomes 366 and record 3 (his oldest, day 305) becomes
    // 400. Both lines then lose their date but keep their amounts.
    if (shape == Shape::DaysPastTheYear) {
        entries[8].dayOfYear = 366;
        entries[2].dayOfYear = 400;
    }
    // The count is set after the file is written; both are needed, because the file holds more
    // records than the count admits.
    store->write("JOURNAL.DAT", recordFile(entries, records::encodeJournalRecord));
    store->setJournalCount(kJournalCount);
    std::string customerFile;
    // With NoCustomers the customer file is still written, only empty; the menu then answers "2"
    // with NO CUSTOMERS ESTABLISHED.
    if (shape != Shape::NoCustomers) {
        customerFile = recordFile(customers(), records::encodeCustomerRecord);
        // A cut-off record 10 that would owe 50: not a whole record, never listed.
        const auto partial = records::encodeCustomerRecord(customerRecord(10, "ZED", 50));
        // Dropping the last 4 bytes leaves the file short of a whole record.
        // OverdueEndBeyondTheFile, ending at 9999, still totals only accounts 2, 3 and 8.
        customerFile.append(partial.begin(), partial.end() - 4);
    }
    // Written even when empty, so that every scenario reads the same set of files.
    store->write("CUSTFILE.DAT", customerFile);
    // The key index comes from the renumbered list, not from the file just written; see
    // customersAsIndexed.
    store->write("FILEKEYS.DAT", testsupport::customerKeyIndex(customersAsIndexed()));
    // An empty string adds no machine settings, which leaves the printer in its default state.
    if (!machineSettings.empty()) store->addMachineSettings(machineSettings);
    return store;
}

// One row of the table. rows lists the expected screen lines as SnapRow entries for expectRun;
// outcome is the last line the run must end on; keys are typed in order.
struct Scenario {
    const char* name;
    std::string keys;
    std::string outcome;
    std::vector<testsupport::SnapRow> rows;
    // What reached the printer after the letterhead; empty: nothing was printed.
    std::vector<std::string> printed = {};
    // Extra machine settings for the run, such as the printer's state. They are left empty unless
    // a scenario sets them.
    std::string machineSettings = {};
    // Chooses which variant makes makeStore builds.
    Shape shape = Shape::Standard;
};

// The outcome of a run whose keys ran out while DUNVEL still waited for input.
const std::string kWaiting = "ended: waiting for a key in DUNVEL";
const std::string kTitle = "     C U S T O M E R  T R A N S A C T I O N  I N Q U I R Y";
const std::string kSelection = "               Selection ?";
const std::string kOutputChoice = "Print to (S)creen or (P)rinter ? S";
const std::string kHeading = "DATE                                        CR.     DR.  BALANCE";
// The 64-dash rule that follows the heading on paper.
const std::string kDashes(64, '-');
const std::string kOverdueHeading =
    "ACC#  CUSTOMER NAME                          PHONE #     BALANCE";

// SMITH's entries, newest first, with the balance run from the newest.
const std::string kSmith1 = "Nov 30 Payment                            20.00    0.00   -20.00";
// Balances run from the newest entry: the 20.00 payment gives -20.00; the 10.70 cash sale gives
// -20.00 + 10.70 = -9.30; the 50.00 charge gives 40.70.
const std::string kSmith2 = "Nov 16 Cash Sale                           0.00   10.70    -9.30";
const std::string kSmith3 = "Nov  1 Charge/Debit                        0.00   50.00    40.70";
// The third row of SMITH's header, with the number right-aligned in its field.
const std::string kSmithRow3 = "Customer #          2";
// The header's sixth row, ending in the balance from the customer file ($1.00), not the one run
// from the journal.
const std::string kSmithRow6 = "City & Prov.     TOWN                A1B 2C3 555-0100     $1.00";

// Each of PAGE's entries is a 1.00 cash sale, so the running balance is the line's place in the
// list. Newest first: day 305 is Nov 1 with 1, day 300 is Oct 27 with 6, and day 32 is Feb 1 with
// 7. to_string suits whole dollars only.
std::string pageLine(const char* date, int balance) {
    return std::string(date) + " Cash Sale                           0.00    1.00     " +
           std::to_string(balance) + ".00";
}

// "Totals =" and the count, then the amount field from column 55 to 64.
std::string totalsLine(int count, const char* amountField) {
    // "Totals = 3 " is 11 characters, so 43 blanks bring the line to 54 and the 10-character field
    // fills columns 55 to 64. The counts here are single digits, so the line stays under 54.
    std::string line = "Totals = " + std::to_string(count) + " ";
    return line + std::string(54 - line.size(), ' ') + amountField;
}

// 1.00 + 12.50 + 100.00 from accounts 2, 3 and 8. Account 1's 0.99 and account 7's 0.50 are not
// listed in any overdue scenario.
const std::string kTotals3 = totalsLine(3, "   $113.50");
// Starting at account 3 leaves out account 2's 1.00: 12.50 + 100.00.
const std::string kTotals2 = totalsLine(2, "   $112.50");
const std::string kTotals0 = totalsLine(0, "     $0.00");
const std::string kAccount2 = "   2  SMITH, JOHN                            555-0100      $1.00";
// The 40-character name cut to its first 38, which drops the final "RA".
const std::string kAccount3 = "   3  BARTHOLOMEW-FEATHERSTONEHAUGH, ALEXAND 555-0100     $12.50";
const std::string kAccount8 = "   8  CHASE, CARL                            555-0100    $100.00";

// clang-format off
const std::vector<Scenario>& scenarios() {
    // Built once on first use and kept for the life of the program; ValuesIn copies each entry
    // into the suite. The store is rebuilt for each case, so the table holds no state between
    // runs.
    static const std::vector<Scenario> table = {
        // The menu.
        {"EscapeAtTheMenu", "{Esc}", "ended: start LORMAT",
         {{0, 1, kTitle}, {0, 2, "     " + std::string(53, '_')},
          {0, 5, "               F1. List Customer Transactions"},
          {0, 9, "               F5. Return to VANTRO Menu"}, {0, 16, kSelection}}},
        {"F3ToCustomerMaintenance", "{F3}", "ended: start LORMAT", {}},
        {"F4ToBilling", "4", "ended: start WENDRA", {}},
        {"F5ToTheMainMenu", "{F5}", "ended: start OBRIN", {}},
        {"EnterAloneListsTransactions", "6{Enter}{Snap}", kWaiting, {{1, 16, kOutputChoice}}},
        {"NoCustomers", "2", "ended: start LORMAT", {{0, 16, "NO CUSTOMERS ESTABLISHED !!!"}},
         {}, {}, Shape::NoCustomers},

        // The transaction listing.
        {"ThreeEntriesNewestFirst", "1S2A{Enter}{Snap}{Enter}", kWaiting,
         {{1, 3, kSmithRow3},
          {1, 4, "Customer Name    SMITH, JOHN"},
          {1, 5, "Box or Street    BOX 2"},
          {1, 6, kSmithRow6},
          {1, 8, kHeading + std::string(16, '-')},
          {1, 9, std::string(48, '-')},
          {1, 10, kSmith1}, {1, 11, kSmith2}, {1, 12, kSmith3}, {1, 13, "End of file ..."},
          {1, 14, ""},
          {0, 1, kTitle}}},
        {"SevenEntriesPageAfterSix", "1{Enter}7{Enter}{Snap}{Enter}{Snap}", kWaiting,
         {{1, 10, pageLine("Nov  1", 1)}, {1, 15, pageLine("Oct 27", 6)},
          {1, 16, "HIT ENTER FOR NEXT PAGE"},
          {2, 10, pageLine("Feb  1", 7)}, {2, 11, "End of file ..."}, {2, 12, ""},
          {2, 16, ""}}},
        // A day past the year's end shows no date, never another entry's.
        {"DaysPastTheYearShowNoDate", "1S2A{Enter}{Snap}", kWaiting,
         {{1, 10, "      " + kSmith1.substr(6)}, {1, 11, kSmith2},
          {1, 12, "      " + kSmith3.substr(6)}},
         {}, {}, Shape::DaysPastTheYear},
        {"NoEntries", "1{Enter}3{Enter}{Snap}", kWaiting,
         {{1, 10, "End of file ..."}}},
        {"LookupByNumber", "1{Enter}10{Enter}{Snap}0{Enter}{Snap}5{Enter}{Snap}{Esc}", kWaiting,
         {{1, 3, "Customer #        ____"}, {1, 16, ""},
          {2, 3, "Customer #        ____"},
          {3, 16, "5 NOT FOUND !!!"},
          {0, 1, kTitle}, {0, 16, kSelection}}},
        {"LookupByName",
         "1{Enter}{Enter}{Snap}smi{Enter}{Snap}{Enter}SMY{Enter}{Enter}SMALLW{Enter}{Snap}"
         "{Enter}{Esc}{Snap}{Enter}SMA{Enter}{Snap}",
         kWaiting,
         {{1, 4, "Customer Name      ________________________"},
          {2, 16, "smi NOT FOUND !!!"},
          {3, 16, "SMALLW NOT FOUND !!!"},
          {4, 3, "Customer #        ____"},
          {5, 4, "Customer Name    SMALL, ANN"},
          {5, 10, "End of file ..."}}},
        {"PrintedWithAReadyPrinter", "1p2{Enter}{Snap}", kWaiting,
         {{1, 10, kSmith1}, {1, 12, kSmith3}, {1, 13, "End of file ..."}},
         {"Customer # 2 ", "Name      SMITH, JOHN" + std::string(29, ' '),
          "Street    BOX 2" + std::string(20, ' '), "City      TOWN" + std::string(15, ' '),
          "P/Zip CodeA1B 2C3", "Telephone 555-0100", "Balance     $1.00", kHeading, kDashes,
          kSmith1, kSmith2, kSmith3, "\f"}},
        {"PrintedSevenLinesDoNotPause", "1P7{Enter}{Snap}", kWaiting,
         {{1, 16, pageLine("Feb  1", 7)}, {1, 17, "End of file ..."}},
         {"Customer # 7 ", "Name      PAGE, PAT" + std::string(31, ' '),
          "Street    BOX 7" + std::string(20, ' '), "City      TOWN" + std::string(15, ' '),
          "P/Zip CodeA1B 2C3", "Telephone 555-0100", "Balance     $0.50", kHeading, kDashes,
          pageLine("Nov  1", 1), pageLine("Oct 31", 2), pageLine("Oct 30", 3),
          pageLine("Oct 29", 4), pageLine("Oct 28", 5), pageLine("Oct 27", 6),
          pageLine("Feb  1", 7), "\f"}},
        {"UnusablePrinterIgnored", "1P{Snap}I{Snap}2{Enter}{Snap}", kWaiting,
         {{1, 16, "Printer Not available"}, {1, 17, "Abort, Retry or Ignore"},
          {2, 16, ""}, {2, 17, ""}, {2, 3, "Customer #        ____"},
          {3, 10, kSmith1}}, {}, "printer = absent"},
        {"NotReadyPrinterAborted", "2{Enter}{Enter}P{Snap}A", "ended: start OBRIN",
         {{1, 16, "Printer not ready!"}}, {}, "printer = not-ready"},

        // The overdue accounts.
        {"OverdueEveryAccount", "2{Snap}{Enter}{Snap}{Enter}{Enter}{Snap}", kWaiting,
         {{1, 16, "Start at # ___"},
          {2, 16, "Start at #" + std::string(40, ' ') + "End at  ___"},
          {3, 1, kOverdueHeading}, {3, 2, std::string(64, '_')},
          {3, 3, kAccount2}, {3, 4, kAccount3}, {3, 5, kAccount8}, {3, 6, ""},
          {3, 7, kTotals3}, {3, 8, ""}}},
        {"OverdueTotalsAtColumn55", "23{Enter}8{Enter}P{Snap}", kWaiting,
         {{1, 3, kAccount3}, {1, 4, kAccount8}, {1, 6, kTotals2}},
         {"                    OVERDUE CUSTOMER ACCOUNTS", "Page 1 ", "", kOverdueHeading,
          kDashes, kAccount3, kAccount8, "", kTotals2, "\f"}},
        {"OverdueRangeBackwards", "220{Enter}10{Enter}{Enter}{Snap}", kWaiting,
         {{1, 3, ""}, {1, 4, kTotals0}}},
        {"OverdueEndBeyondTheFile", "22{Enter}9999{Enter}{Snap}", kWaiting,
         {{1, 3, kAccount2}, {1, 5, kAccount8}, {1, 7, kTotals3}}},
        {"OverdueEscapes", "2{Enter}{Esc}{Snap}{Esc}{Snap}{Enter}{Snap}", kWaiting,
         {{1, 16, "Start at # ___"}, {2, 16, "Start at #"}, {3, 1, kTitle}}},
    };
    // Returned by reference so that the static table, not a temporary, backs the instantiation.
    return table;
}
// clang-format on

void PrintTo(const Scenario& s, std::ostream* out) {
    *out << s.name;
}

// Parameterised over Scenario; PrintTo gives gtest the scenario's name instead of dumping its
// bytes.
class DunvelScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(DunvelScenario, Runs) {
    const Scenario& s = GetParam();
    // A fresh store per case, with the shape and machine settings the scenario asks for.
    auto store = makeStore(s.shape, s.machineSettings);
    // The four files before the run, control included. The final check compares against these.
    const auto before = testsupport::readStoreFiles(
        *store, {"JOURNAL.DAT", "CUSTFILE.DAT", "FILEKEYS.DAT", "CONTROL.DAT"});

    // Types the scenario's keys into DUNVEL on this store's machine and keeps the run's screens
    // and result.
    auto run = testsupport::runScenario(store->machine(), "DUNVEL", s.keys);

    // Checks the last line against the outcome and each listed row against its screen.
    testsupport::expectRun(run, s.outcome, s.rows);

    const std::vector<std::string> printed = store->printedLines();
    // A scenario that lists nothing printed must leave the printer untouched, even if it chose the
    // printer.
    if (s.printed.empty()) {
        EXPECT_TRUE(printed.empty());
    } else {
        // The set-up codes, then the letterhead of five lines opened in enlarged print.
        const records::ControlRecord control = store->control();
        // The lead-in byte from the control record; every printer code here is that byte followed
        // by one more.
        const std::string leadIn(1, static_cast<char>(control.printerLeadIn));
        // More than five lines are required, so skipping the letterhead below stays inside the
        // vector.
        ASSERT_GT(printed.size(), 5u);
        // The first four bytes must be the setup code and then the enlarged-print code, each after
        // its lead-in.
        EXPECT_EQ(printed[0].substr(0, 4), leadIn + static_cast<char>(control.printerSetup) +
                                               leadIn + static_cast<char>(control.enlargedOn));
        EXPECT_EQ(std::vector<std::string>(printed.begin() + 5, printed.end()), s.printed);
    }

    // The inquiry only reads.
    testsupport::expectOnlyWrites(before, *store, {});
}

// caseName turns each scenario's name into the test's name.
INSTANTIATE_TEST_SUITE_P(Dunvel, DunvelScenario, ::testing::ValuesIn(scenarios()),
                         testsupport::caseName);

} // namespace
} // namespace vantro
