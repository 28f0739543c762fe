// KAPRON, the sales journal maintenance program, run headless on a small store.
#include "records/control_record.h"
#include "records/customer_record.h"
#include "records/journal_record.h"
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

using records::CustomerRecord;
using records::JournalRecord;
using testsupport::customerRecord;
using testsupport::encodedRecords;
using testsupport::keys;
using testsupport::recordFile;
using testsupport::repeat;
using testsupport::TestStore;

// Record lengths for cutting the journal and customer files into records.
constexpr std::size_t kJournalLength = records::kJournalRecordLength;
constexpr std::size_t kCustomerLength = records::kCustomerRecordLength;

// Sets customer, day and invoice only; every other field keeps JournalRecord's default.
JournalRecord entry(int customer, int day, float invoice) {
    JournalRecord j;
    j.customerNumber = static_cast<std::int16_t>(customer);
    j.dayOfYear = static_cast<std::int16_t>(day);
    j.invoiceNumber = invoice;
    return j;
}

// A cash sale with its tax, as the entry line shows under CASH and TAX.
JournalRecord cashEntry(int customer, int day, float invoice, float cash, float tax) {
    JournalRecord j = entry(customer, day, invoice);
    j.cash = cash;
    j.tax = tax;
    return j;
}

// What a credit or debit posting writes: invoice 0 and the amount in charge, negative for a
// credit, so CreditByNumber's $25 credit expects -25.
JournalRecord posting(int customer, int day, float charge) {
    JournalRecord j = entry(customer, day, 0);
    j.charge = charge;
    return j;
}

// The customers: 3 is deleted (its slot in the index is stale), 5 carries another
// number; the S chain of the index holds 2, 3 and 4 in that order.
std::vector<CustomerRecord> customers() {
    // Slot 2 holds 100, slot 3 holds 5 and slot 4 holds 10.5; slots 1 and 5 keep the default.
    // Scenarios take every expected customer record from this list, so DebitByName's 10.50 on slot
    // 4 expects 21.
    return {customerRecord(1, "ADAMS, ALBERT"), customerRecord(2, "SMITH, JOHN", 100),
            customerRecord(0, "SMYTHE, GONE", 5), customerRecord(4, "SMALL, ANN", 10.5f),
            customerRecord(12, "BAKER, BOB")};
}

// Only the key index is built from this list, so the index still has customer 3 while the customer
// file holds number 0 in that slot.
std::vector<CustomerRecord> customersBeforeTheDeletion() {
    auto list = customers();
    list[2].customerNumber = 3;
    return list;
}

// Days 305, 306 and 334 are 1, 2 and 30 November in a year without 29 February: January to October
// make 304 days. kLine1 to kLine3 show the three entries.
std::vector<JournalRecord> journal() {
    JournalRecord charge = entry(2, 306, 1002);
    charge.charge = 25;
    JournalRecord visa = entry(4, 334, 1003);
    visa.visa = 5;
    visa.sales = 5;
    return {cashEntry(1, 305, 1001, 10, 0.7f), charge, visa};
}

enum class Shape {
    Standard,     // three entries and an old record behind the count
    ExactJournal, // three entries, nothing behind them
    EmptyJournal, // count 0, no records
    NoCustomers,  // the customer file is empty
    MostlyPurged, // entries 1 and 3 purged, 2 in use
    FullCount,    // the count at 32767, the most it can hold
};

// Every shape starts from journal(); any machine settings are added last.
std::unique_ptr<TestStore> makeStore(Shape shape, std::string_view machineSettings = {}) {
    auto store = std::make_unique<TestStore>();
    std::vector<JournalRecord> entries = journal();
    // Day 0 marks entries 1 and 3 as purged and leaves entry 2 the only one in use.
    if (shape == Shape::MostlyPurged) {
        entries[0].dayOfYear = 0;
        entries[2].dayOfYear = 0;
    }
    // A fourth record past the count of 3, so an entry added in Standard goes into record 4 and
    // replaces it.
    if (shape == Shape::Standard) entries.push_back(cashEntry(2, 100, 999, 99, 0));
    if (shape == Shape::EmptyJournal) entries.clear();
    store->write("JOURNAL.DAT", recordFile(entries, records::encodeJournalRecord));
    // FullCount claims 32767 entries while only three records are written; the count alone makes
    // the journal full.
    store->setJournalCount(shape == Shape::EmptyJournal ? 0
                           : shape == Shape::FullCount  ? 32767
                                                        : 3);
    store->write("CUSTFILE.DAT", shape == Shape::NoCustomers
                                     ? std::string()
                                     : recordFile(customers(), records::encodeCustomerRecord));
    // Built from the list before the deletion for every shape, NoCustomers included.
    store->write("FILEKEYS.DAT", testsupport::customerKeyIndex(customersBeforeTheDeletion()));
    if (!machineSettings.empty()) store->addMachineSettings(machineSettings);
    return store;
}

// One run of KAPRON on a fresh store: shape and settings build the store, keys drive it at the
// given clock, expectRun checks outcome and rows, and expectOnlyWrites checks the fields below.
struct Scenario {
    const char* name;
    Shape shape;
    std::string keys;
    std::string outcome;
    std::vector<testsupport::SnapRow> rows;
    // What the run writes; every other byte of the record files stays as it was.
    int journalCount = 3;
    // Maps a record number to the whole record expected there.
    std::map<int, JournalRecord> entries = {};
    // Maps a customer slot to its expected balance; the rest of that record comes from
    // customers().
    std::map<int, float> balances = {};
    // Day 334 of 2026, the day CreditByNumber's posting gets.
    std::string clock = "11-30-2026 18:00:00";
    // Added to the machine settings when not empty, for example the free space on drive C.
    std::string machineSettings = {};
};

// The end line when KAPRON stops with keys still wanted.
const std::string kWaiting = "ended: waiting for a key in KAPRON";
const std::string kTitle = "    S A L E S  J O U R N A L  F I L E  M A I N T E N A N C E";
const std::string kShortTitle = "    S A L E S  J O U R N A L  F I L E";
const std::string kHeading = "DATE  CUST#  INV# M.CHARGE VISA   CASH CHEQUE CHARGE  SALES   TAX";
const std::string kSelection = "               Selection ?";

// A line of the journal as the entry line shows it.
const std::string kLine1 = "11/ 1    1   1001   0.00   0.00  10.00   0.00   0.00   0.00  0.70";
// Entry 2, day 306, shown as 11/ 2 with 25.00 under CHARGE.
const std::string kLine2 = "11/ 2    2   1002   0.00   0.00   0.00   0.00  25.00   0.00  0.00";
const std::string kLine3 = "11/30    4   1003   0.00   5.00   0.00   0.00   0.00   5.00  0.00";

// The customer, then Enter through the invoice and the seven amounts.
std::string customerAndEnters(std::string_view customer) {
    // The customer, then nine Enters: one closes the customer field and eight cover the invoice
    // and the seven amounts.
    return std::string(customer) + "{Enter}" + repeat("{Enter}", 8);
}

// A whole line: month 3, day 1, the customer, Enter on the rest, Enter to accept.
std::string lineOnMarch1(std::string_view customer) {
    // "03" and "01" need no Enter; the entry gets day 60 in 2026 (31 + 28 + 1) and 61 in a leap
    // year.
    return keys({"0301", customerAndEnters(customer), "{Enter}"});
}

std::string tenLines() {
    std::string script = "1" + lineOnMarch1("1");
    for (int line = 2; line <= 10; ++line) {
        if (line == 10) script += "{Snap}";
        script += keys({"{Enter}{Enter}", customerAndEnters("1"), "{Enter}"});
    }
    return script + "{Snap}";
}

// Ten new entries fill records 4 to 13 after the count of 3; record 4 replaces the old record
// behind the count, and all carry day 60 and invoice 0.
std::map<int, JournalRecord> tenEntries() {
    std::map<int, JournalRecord> entries;
    for (int n = 4; n <= 13; ++n)
        entries[n] = entry(1, 60, 0);
    return entries;
}

// Entry 2 with only its day changed: 91 is 1 April in 2026 (31 + 28 + 31 + 1), 92 is 1 April in a
// leap year, and 0 purges the entry.
JournalRecord secondEntryWithDay(int day) {
    JournalRecord j = journal()[1];
    j.dayOfYear = static_cast<std::int16_t>(day);
    return j;
}

// clang-format off
const std::vector<Scenario>& scenarios() {
    // Fields in order: name, shape, keys, outcome, rows, count, entries, balances, clock and
    // settings. Left-out fields keep their defaults, so a scenario that writes nothing expects
    // count 3 and untouched records. Worked days: 12/31 gives 365 and 11/05 gives 309. With 40
    // free on drive C, the first added entry is written and the second is not, so the count ends
    // at 4.
    static const std::vector<Scenario> table = {
        // The menu and its checks.
        {"EscapeAtTheMenu", Shape::Standard, "{Esc}", "ended: start OBRIN",
         {{0, 1, kTitle},
          {0, 10, "               F7. Return to Sales Screen"},
          {0, 16, kSelection}}},
        {"F6ToTheMainMenu", Shape::Standard, "{F6}", "ended: start OBRIN",
         {{0, 16, kSelection + "  6"}}},
        {"F7ToTheSalesScreen", Shape::Standard, "7", "ended: start GASTOL",
         {{0, 16, kSelection + "  7"}}},
        {"OtherKeysAtTheMenuDoNothing", Shape::Standard, "8x{F8}{Snap}{F3}{Snap}", kWaiting,
         {{1, 16, kSelection},
          {2, 1, kShortTitle + "  CORRECT"},
          {2, 2, kHeading},
          {2, 3, std::string(63, '_')},
          {2, 16, "Record # _____"}}},

        // Adding.
        {"AddCopiesTheLineJustAdded", Shape::Standard,
         keys({"{Enter}", "03", "01", "2{Enter}{Snap}", "1001{Enter}", "{Enter}{Enter}",
               "10{Enter}", "{Enter}{Enter}{Enter}", ".70{Enter}", "{Snap}{Enter}",
               "{Enter}{Enter}", customerAndEnters("4"), "{Snap}{Enter}", "{Snap}{Esc}{Snap}"}),
         kWaiting,
         {{1, 1, kShortTitle + "  A D D ->   Inv#"},
          {1, 2, kHeading},
          {1, 3, std::string(65, '_')},
          {1, 4, " 3/ 1    2  _____   0.00   0.00   0.00   0.00   0.00   0.00  0.00"},
          {1, 16, "SMITH, JOHN"},
          {2, 4, " 3/ 1    2   1001   0.00   0.00  10.00   0.00   0.00   0.00  0.70"},
          {2, 16, "Correct (Y/N)? Y"},
          {3, 4, " 3/ 1    2   1001   0.00   0.00  10.00   0.00   0.00   0.00  0.70"},
          {3, 5, " 3/ 1    4   1001   0.00   0.00  10.00   0.00   0.00   0.00  0.70"},
          {4, 6, " _/ 1    4   1001   0.00   0.00  10.00   0.00   0.00   0.00  0.70"},
          {4, 16, ""},
          {5, 1, kTitle}},
         5, {{4, cashEntry(2, 60, 1001, 10, 0.7f)}, {5, cashEntry(4, 60, 1001, 10, 0.7f)}}},
        {"AddInALeapYear", Shape::Standard, "1" + lineOnMarch1("1"), kWaiting, {},
         4, {{4, entry(1, 61, 0)}}, {}, "06-15-2028 09:00:00"},
        {"AddChecksTheCustomer", Shape::Standard,
         keys({"1", "0301", "9{Enter}{Snap}", "3{Enter}{Snap}", "5{Enter}{Snap}", "{Enter}{Snap}",
               "{Esc}{Esc}{Esc}"}),
         kWaiting,
         {{1, 1, kShortTitle + "  A D D ->   Customer #"},
          {1, 16, ""},
          {2, 16, " 3  NOT FOUND !!!"},
          {3, 16, " 5  NOT FOUND !!!"},
          {4, 1, kShortTitle + "  A D D ->   Customer #"},
          {4, 16, " 5  NOT FOUND !!!"},
          {0, 16, kSelection}}},
        {"EscapeWalksBackAndNKeepsTheLine", Shape::Standard,
         keys({"1", "0301", "2{Enter}", "77{Enter}", "5{Enter}", "{Esc}{Snap}", "6{Enter}",
               repeat("{Enter}", 6), "{Esc}{Snap}", "{Enter}", "N{Snap}", "{Esc}"}),
         kWaiting,
         {{1, 1, kShortTitle + "  A D D ->   M.Charge"},
          {1, 4, " 3/ 1    2     77  _____          0.00   0.00   0.00   0.00  0.00"},
          {2, 1, kShortTitle + "  A D D ->   Tax"},
          {2, 16, ""},
          {3, 1, kShortTitle + "  A D D ->   Month (01-12)"},
          {3, 4, " _/ 1    2     77   6.00   0.00   0.00   0.00   0.00   0.00  0.00"},
          {0, 16, kSelection}}},
        // The refused day is wiped from the line: it shows the entry as it stands.
        {"AddAsksAgainForAMonthOrDayOutsideTheCalendar", Shape::Standard,
         keys({"1", "13{Snap}", "00", "12", "32{Snap}", "00", "31", customerAndEnters("1"),
               "{Enter}"}),
         kWaiting,
         {{1, 1, kShortTitle + "  A D D ->   Month (01-12)"},
          {2, 1, kShortTitle + "  A D D ->   Day (01-31)"},
          {2, 4, "12/ _    0      0   0.00   0.00   0.00   0.00   0.00   0.00  0.00"}},
         4, {{4, entry(1, 365, 0)}}},
        // The first line has no date to copy: Enter cannot leave it undated (day 0
        // would file it as purged).
        {"AddNeedsADateOnTheFirstLine", Shape::Standard,
         keys({"1", "{Enter}{Enter}{Snap}", "11{Enter}{Snap}", "05", customerAndEnters("1"),
               "{Enter}"}),
         kWaiting,
         {{1, 1, kShortTitle + "  A D D ->   Month (01-12)"},
          {2, 1, kShortTitle + "  A D D ->   Day (01-31)"}},
         4, {{4, entry(1, 309, 0)}}},
        {"TenLinesThenTheScreenIsWiped", Shape::Standard, tenLines(), kWaiting,
         {{1, 1, kShortTitle + "  A D D ->   Month (01-12)"},
          {1, 13, " _/ 1    1      0   0.00   0.00   0.00   0.00   0.00   0.00  0.00"},
          {2, 1, "                                                  Month (01-12)"},
          {2, 2, ""},
          {2, 3, ""},
          {2, 4, " _/ 1    1      0   0.00   0.00   0.00   0.00   0.00   0.00  0.00"},
          {2, 5, ""},
          {2, 13, ""}},
         13, tenEntries()},

        // Correcting: record 2 moves to 1 April, record 1 is accepted as it stands.
        {"CorrectRecomputesTheDayOfTheYear", Shape::Standard,
         keys({"3", "4{Enter}{Snap}", "2{Enter}{Snap}", "04", "01{Snap}", repeat("{Enter}", 10),
               "{Snap}1{Enter}", repeat("{Enter}", 12), "0{Enter}{Snap}"}),
         kWaiting,
         {{1, 16, "Record # _____"},
          {2, 1, kShortTitle + "  CORRECT    Month (01-12)"},
          {2, 4, " _/ 2    2   1002   0.00   0.00   0.00   0.00  25.00   0.00  0.00"},
          {3, 4, " 4/ 1  ____  1002   0.00   0.00   0.00   0.00  25.00   0.00  0.00"},
          {4, 4, " 4/ 1    2   1002   0.00   0.00   0.00   0.00  25.00   0.00  0.00"},
          {4, 16, "Record # _____"},
          {0, 1, kTitle}},
         3, {{2, secondEntryWithDay(91)}}},
        {"CorrectInALeapYear", Shape::Standard,
         keys({"3", "2{Enter}", "04", "01", repeat("{Enter}", 10)}), kWaiting, {},
         3, {{2, secondEntryWithDay(92)}}, {}, "06-15-2028 09:00:00"},
        {"CorrectEscapeAtTheRecordNumber", Shape::Standard, "3{Esc}{Snap}", kWaiting,
         {{1, 1, kTitle}}},

        // Purge and display.
        {"DisplayPagesNewestFirstAndWraps", Shape::Standard,
         "2{Snap}N{Snap}{Enter}{Snap}n{Snap}P{Snap}NP{Snap}Q{Snap}", kWaiting,
         {{1, 1, kShortTitle + "  R e c o r d # ->       3"},
          {1, 4, kLine3},
          {1, 16, "(N)ext, (P)revious, (D)elete or (Q)uit N"},
          {2, 1, kShortTitle + "  R e c o r d # ->       2"},
          {2, 5, kLine2},
          {3, 6, kLine1},
          {4, 1, kShortTitle + "  R e c o r d # ->       3"},
          {4, 7, kLine3},
          {5, 8, kLine3},
          {6, 9, kLine2},
          {6, 10, kLine3},
          {6, 1, kShortTitle + "  R e c o r d # ->       3"},
          {7, 1, kTitle}}},
        {"DisplayStartsANewPageAfterElevenLines", Shape::Standard,
         "2" + repeat("N", 10) + "{Snap}N{Snap}", kWaiting,
         {{1, 14, kLine2}, {2, 4, kLine1}, {2, 5, ""}, {2, 14, ""}}},
        {"PurgeVoidsTheEntryAndSkipsIt", Shape::Standard, "2ND{Snap}NN{Snap}P{Snap}Q", kWaiting,
         {{1, 6, kLine1},
          {1, 16, "(N)ext, (P)revious, (D)elete or (Q)uit N"},
          {2, 5, kLine2},
          {2, 8, kLine1},
          {3, 9, kLine1}},
         3, {{2, secondEntryWithDay(0)}}},
        {"PurgingTheLastEntryLeavesNoData", Shape::MostlyPurged, "2{Snap}D{Snap}", kWaiting,
         {{1, 4, kLine2}, {2, 1, kTitle}}, 3, {{2, secondEntryWithDay(0)}}},

        // Empty files; the count is read again for every function.
        {"EmptyJournalRefusesDisplay", Shape::EmptyJournal, "2{Snap}", kWaiting,
         {{1, 1, kTitle}}, 0},
        {"EmptyJournalAllowsAdding", Shape::EmptyJournal,
         "1" + lineOnMarch1("1") + "{Snap}{Esc}2{Snap}", kWaiting,
         {{1, 5, " _/ 1    1      0   0.00   0.00   0.00   0.00   0.00   0.00  0.00"},
          {2, 4, " 3/ 1    1      0   0.00   0.00   0.00   0.00   0.00   0.00  0.00"}},
         1, {{1, entry(1, 60, 0)}}},
        {"NoCustomersForAdding", Shape::NoCustomers, "1", "ended: start LORMAT",
         {{0, 16, "NO CUSTOMERS ESTABLISHED !!!"}}},
        {"NoCustomersForDebits", Shape::NoCustomers, "5", "ended: start LORMAT",
         {{0, 16, "NO CUSTOMERS ESTABLISHED !!!"}}},
        {"NoCustomersStillDisplays", Shape::NoCustomers, "2{Snap}", kWaiting, {{1, 4, kLine3}}},

        // Credits and debits.
        {"CreditByNumber", Shape::Standard,
         keys({"{Snap}4{Snap}", "2{Enter}{Snap}", "25{Enter}{Snap}", "{Enter}{Snap}"}), kWaiting,
         {{2, 1, kShortTitle + "  C R E D I T  E N T R Y"},
          {2, 3, "Customer #       ___"},
          {2, 4, "Customer Name"},
          {2, 9, "Account Balance      $0.00"},
          {2, 16, ""},
          {3, 3, "Customer #         2"},
          {3, 4, "Customer Name    SMITH, JOHN"},
          {3, 5, "Box or Street    BOX 2"},
          {3, 6, "City & Prov.     TOWN"},
          {3, 7, "Postal Code      A1B2C3"},
          {3, 8, "Telephone #      555-0100"},
          {3, 9, "Account Balance    $100.00"},
          {3, 16, "Amount $ _______"},
          {4, 9, "Account Balance     $75.00"},
          {4, 16, "Correct (Y/N)?Y"},
          {5, 16, "Writing Journal Entry # 4"}},
         4, {{4, posting(2, 334, -25)}}, {{2, 75}}},
        {"DebitByName", Shape::Standard,
         keys({"5{Snap}", "{Enter}{Snap}", "smith{Enter}", "{Enter}", "SM{Enter}{Snap}", "{Esc}",
               "{Enter}", "SMY{Enter}{Snap}", "SMA{Enter}", "10.50{Enter}", "{Enter}"}),
         kWaiting,
         {{1, 1, kShortTitle + "  D E B I T  E N T R Y"},
          {2, 4, "Customer Name     _______________________________________"},
          {3, 4, "Customer Name    SMITH, JOHN"},
          {3, 9, "Account Balance    $100.00"},
          {4, 16, "SMY NOT FOUND !!!"}},
         4, {{4, posting(4, 334, 10.5f)}}, {{4, 21}}},
        {"PostingOnTheLeapDay", Shape::Standard,
         keys({"4", "1{Enter}", "5{Enter}", "{Enter}"}), kWaiting, {},
         4, {{4, posting(1, 60, -5)}}, {{1, -5}}, "02-29-2028 12:00:00"},
        {"NoAtTheConfirmationWritesNothing", Shape::Standard,
         keys({"4", "2{Enter}", "25{Enter}", "N{Snap}", "{Esc}"}), kWaiting,
         {{1, 3, "Customer #       ___"}, {1, 16, "Correct (Y/N)?N"}}},
        {"CustomerNumberChecksOfAPosting", Shape::Standard,
         keys({"4", "9{Enter}{Snap}", "3{Enter}{Snap}", "5{Enter}{Snap}", "{Esc}"}), kWaiting,
         {{1, 16, ""}, {2, 16, "3 NOT FOUND !!!"}, {3, 16, "5 NOT FOUND !!!"}}},

        // A full disk: nothing of the entry or the posting reaches the files.
        {"DiskFullWhileAdding", Shape::ExactJournal, "1" + lineOnMarch1("1"), "ended: start NEVRIK",
         {{0, 16, "DISK FULL !!!"}}, 3, {}, {}, "11-30-2026 18:00:00", "drive-C-free = 0"},
        {"DiskFullOnTheSecondEntry", Shape::ExactJournal,
         "1" + lineOnMarch1("1") + keys({"{Enter}{Enter}", customerAndEnters("2"), "{Enter}"}),
         "ended: start NEVRIK", {{0, 16, "DISK FULL !!!"}}, 4, {{4, entry(1, 60, 0)}}, {},
         "11-30-2026 18:00:00", "drive-C-free = 40"},
        {"DiskFullWhilePosting", Shape::ExactJournal,
         keys({"4", "2{Enter}", "25{Enter}", "{Enter}"}),
         "ended: start NEVRIK", {{0, 16, "DISK FULL !!!"}}, 3, {}, {}, "11-30-2026 18:00:00",
         "drive-C-free = 0"},
        {"FullJournalTakesNoMoreEntries", Shape::FullCount,
         "1" + lineOnMarch1("1") + "{Snap}{Esc}" + keys({"4", "2{Enter}", "25{Enter}", "{Enter}"}),
         kWaiting,
         {{1, 4, " _/ 1    1      0   0.00   0.00   0.00   0.00   0.00   0.00  0.00"}}, 32767},
    };
    // Built once on the first call and kept for the rest of the program.
    return table;
}
// clang-format on

void PrintTo(const Scenario& s, std::ostream* out) {
    *out << s.name;
}

class KapronScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(KapronScenario, Runs) {
    const Scenario& s = GetParam();
    auto store = makeStore(s.shape, s.machineSettings);
    // A copy of the four files before the run, the baseline for expectOnlyWrites.
    const auto before = testsupport::readStoreFiles(
        *store, {"JOURNAL.DAT", "CUSTFILE.DAT", "CONTROL.DAT", "FILEKEYS.DAT"});
    // The clock sets the posting day and the year the leap day depends on.
    auto run = testsupport::runScenario(store->machine(), "KAPRON", s.keys, s.clock);

    testsupport::expectRun(run, s.outcome, s.rows);
    std::map<int, CustomerRecord> balances;
    for (const auto& [n, balance] : s.balances) {
        // Record n is customers()[n - 1], so the keys in balances must be slots 1 to 5.
        balances[n] = customers()[static_cast<std::size_t>(n - 1)];
        balances[n].balance = balance;
    }
    // journalCount must equal s.journalCount, and only the listed journal and customer records may
    // differ from the copy taken before the run.
    testsupport::expectOnlyWrites(
        before, *store,
        {.counter = "journalCount",
         .count = s.journalCount,
         .records = {
             {"JOURNAL.DAT",
              {kJournalLength, encodedRecords(s.entries, records::encodeJournalRecord)}},
             {"CUSTFILE.DAT",
              {kCustomerLength, encodedRecords(balances, records::encodeCustomerRecord)}}}});
}

// Each scenario becomes its own test, named through caseName.
INSTANTIATE_TEST_SUITE_P(Kapron, KapronScenario, ::testing::ValuesIn(scenarios()),
                         testsupport::caseName);

// Messages that stand on the screen only during the brief pause that follows them.
struct PauseCase {
    const char* name;
    Shape shape;
    std::string keys;
    // Row 16 at each pause, in order; an empty list means no pause.
    std::vector<std::string> row16AtPauses;
    // Most cases end still waiting for a key.
    std::string outcome = kWaiting;
};

void PrintTo(const PauseCase& c, std::ostream* out) {
    *out << c.name;
}

class KapronPause : public ::testing::TestWithParam<PauseCase> {};

// Only the end line and row 16 at each pause are checked; the run gets no clock argument.
TEST_P(KapronPause, ShowsTheMessage) {
    const PauseCase& c = GetParam();
    auto store = makeStore(c.shape);
    auto run = testsupport::runHeadlessInProcess(store->machine(), "KAPRON", c.keys);
    EXPECT_EQ(run.outcome.line, c.outcome);
    // Compared as a whole list, so an extra or a missing pause fails the case.
    EXPECT_EQ(testsupport::rowAtEachPause(run, 16), c.row16AtPauses);
}

// Shown at a pause on entering each journal function from 1 to 5; choosing 6 shows none.
const std::string kCaution = "*** CAUTION *** SYSTEM INTERACTIVE MODE NOT IN USE";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Kapron, KapronPause,
    ::testing::Values(
        PauseCase{"CautionForEveryJournalFunction", Shape::Standard, "1{Esc}2Q3{Esc}4{Esc}5{Esc}",
                  std::vector<std::string>(5, kCaution)},
        PauseCase{"NoCautionOnTheWayOut", Shape::Standard, "6", {}, "ended: start OBRIN"},
        PauseCase{"NoDataForEveryFunctionButAdding", Shape::EmptyJournal, "2345",
                  std::vector<std::string>(4, "NO DATA IN SYSTEM !!!")},
        PauseCase{"NoDataOnceEveryEntryIsPurged", Shape::MostlyPurged, "2D",
                  {kCaution, "NO DATA IN SYSTEM !!!"}},
        PauseCase{"JournalFull", Shape::FullCount, "1" + lineOnMarch1("1"),
                  {kCaution, "JOURNAL FULL !!!"}},
        PauseCase{"NotFoundInAPosting", Shape::Standard,
                  keys({"4", "3{Enter}", "0{Enter}", "ZZ{Enter}"}),
                  {kCaution, "3 NOT FOUND !!!", "ZZ NOT FOUND !!!"}}),
    testsupport::caseName);
// clang-format on

} // namespace
} // namespace vantro
