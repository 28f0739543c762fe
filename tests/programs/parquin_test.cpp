// PARQUIN, the customer file listing program, run headless on a small store.
#include "customer_listing/listing_steps.h"
#include "records/control_record.h"
#include "records/customer_record.h"
#include "support/case_name.h"
#include "support/scenario.h"
#include "support/test_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace vantro {
namespace {

using records::CustomerRecord;
using testsupport::recordFile;
using testsupport::TestStore;

CustomerRecord customer(int number, std::string name, float balance, int tax = 0, int part2 = 0) {
    CustomerRecord c = testsupport::customerRecord(number, std::move(name), balance);
    c.taxNumber = static_cast<std::int16_t>(tax);
    c.taxNumberPart2 = static_cast<std::int16_t>(part2);
    return c;
}

// Records 4 (deleted since the index was built, still filed under M) and 7 (never
// written) are not in use. The index files M: 1, 3, 4; S: 2, 5; T: 6, 8. Customer 8
// has a negative tax number, which passes both filters.
std::vector<CustomerRecord> standardCustomersAsIndexed() {
    CustomerRecord macdonald = customer(3, "MACDONALD, ANN", 4.5f, 123, 45);
    macdonald.remarks1 = "REM ONE";
    macdonald.remarks2 = "SECOND REMARK";
    macdonald.remarks3 = "REM 3";
    CustomerRecord turner = customer(6, "TURNER, TED", 10000);
    turner.postalCode = "12345 ";
    return {customer(1, "MARTIN, JOE", 10),
            customer(2, "SMITH, JOHN", 25.5f),
            macdonald,
            customer(4, "MILLER, GONE", 7),
            customer(5, "SMITH, JOHN", -12.5f, 7),
            turner,
            CustomerRecord{},
            customer(8, "TAYLOR, ANN", 1, -1)};
}

std::vector<CustomerRecord> standardCustomers() {
    auto list = standardCustomersAsIndexed();
    list[3].customerNumber = 0;
    return list;
}

// Customers 1 to n, each with a balance of 1.
std::vector<CustomerRecord> numberedCustomers(int n) {
    std::vector<CustomerRecord> list;
    for (int i = 1; i <= n; ++i)
        list.push_back(customer(i, "CUSTOMER " + std::to_string(i), 1));
    return list;
}

enum class Shape { Standard, Forty, FiftyThree, NoCustomers };

std::unique_ptr<TestStore> makeStore(Shape shape, std::string_view machineSettings = {}) {
    auto store = std::make_unique<TestStore>();
    std::vector<CustomerRecord> asIndexed = standardCustomersAsIndexed();
    std::vector<CustomerRecord> file = standardCustomers();
    if (shape == Shape::Forty || shape == Shape::FiftyThree) {
        asIndexed = numberedCustomers(shape == Shape::Forty ? 40 : 53);
        file = asIndexed;
    }
    if (shape == Shape::NoCustomers) file.clear();
    store->write("CUSTFILE.DAT", recordFile(file, records::encodeCustomerRecord));
    store->write("FILEKEYS.DAT", testsupport::customerKeyIndex(asIndexed));
    if (!machineSettings.empty()) store->addMachineSettings(machineSettings);
    return store;
}

const std::string kRule(132, '-');

// The customer lines of the printed listing, page after page: those filling the 132
// columns below a page's rule (the rest of a line broken at the printer's width is not
// one).
std::vector<std::string> customerLines(const std::vector<std::string>& printed) {
    std::vector<std::string> lines;
    bool onPage = false;
    for (const std::string& line : printed) {
        if (line == kRule) {
            onPage = true;
        } else if (line.empty() || line[0] == '\f') {
            onPage = false;
        } else if (onPage && line.size() >= 132) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::vector<int> listedNumbers(const std::vector<std::string>& printed) {
    std::vector<int> numbers;
    for (const std::string& line : customerLines(printed))
        numbers.push_back(std::stoi(line.substr(0, 4)));
    return numbers;
}

using Row = testsupport::SnapRow;

struct Scenario {
    const char* name;
    Shape shape;
    std::string keys;
    std::string outcome;
    std::vector<Row> rows;
    // The customers of the printed listing, by the number printed.
    std::vector<int> printed = {};
    std::string machineSettings = {};
};

const std::string kWaiting = "ended: waiting for a key in PARQUIN";
const std::string kLormat = "ended: start LORMAT";
const std::string kEndMessage = "End of function. Press any key to continue...";
const std::string kPaging = "(N)ext, (P)revious, (S)kip or (Q)uit ?N";

// Screen, all customers, number order: the two range answers follow.
const std::string kScreenByNumber = "{Enter}{Enter}{Enter}";
const std::string kPrintByNumber = "P{Enter}{Enter}";
const std::string kScreenByName = "{Enter}{Enter}S";
const std::string kPrintByName = "P{Enter}S";

std::string totals(const std::string& count, const std::string& amount) {
    return "Total#/Total$    " + count + " /" + amount;
}

// clang-format off
const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> table = {
        // The questions, and Escape walking back through them.
        {"QuestionsAndEscape", Shape::Standard,
         "{Snap}{Enter}{Snap}{Enter}{Snap}{Esc}{Snap}{Enter}{Enter}{Snap}5{Enter}{Snap}{Esc}{Snap}{Esc}",
         kLormat,
         {{1, 1, "    P R I N T  C U S T O M E R  F I L E S"},
          {1, 2, "    _____________________________________"},
          {1, 16, "Print to (S)creen or (P)rinter ? S"},
          {2, 16, "(T)axable, (N)on taxable or (A)ll A"},
          {3, 16, "(S)urname or (N)umerical Sort ? N"},
          {4, 16, "(T)axable, (N)on taxable or (A)ll A"},
          {5, 16, "Customer Range # ___"},
          {6, 16, "Customer Range # 5           To #  ___"},
          {7, 16, "Customer Range # ___"}}},
        {"EscapeInNameOrder", Shape::Standard, kScreenByName + "{Snap}M{Snap}{Esc}{Snap}{Esc}",
         kLormat,
         {{1, 16, "Customer Range (A-Z)A"},
          {2, 16, "Customer Range (A-Z)M        To Range (A-Z)Z"},
          {3, 16, "Customer Range (A-Z)A"}}},
        {"EscapeAtTheOutputQuestion", Shape::Standard, "{Esc}", kLormat, {}},
        {"EscapeAtTheFilter", Shape::Standard, "{Enter}{Esc}", kLormat, {}},
        {"EmptyCustomerFileEndsBeforeTheFilter", Shape::NoCustomers, "{Enter}", kLormat,
         {{0, 16, "Print to (S)creen or (P)rinter ?"}}},

        // Number order.
        {"EnterAtBothRangesListsEveryCustomerInUse", Shape::Standard,
         kPrintByNumber + "{Enter}{Enter}", kWaiting,
         {{0, 3, "Customer #          8"},
          {0, 15, totals(" 6", "  $10,028.50")},
          {0, 16, kEndMessage}},
         {1, 2, 3, 5, 6, 8}},
        {"OtherOrderAnswersMeanNumberOrder", Shape::Standard, "P{Enter}A{Enter}{Enter}", kWaiting,
         {}, {1, 2, 3, 5, 6, 8}},
        {"FiveToThreeListsNobody", Shape::Standard, kScreenByNumber + "5{Enter}3{Enter}{Snap}x",
         kLormat, {{1, 3, ""}, {1, 16, kEndMessage}}},
        {"RangeBeyondTheFile", Shape::Standard, kPrintByNumber + "6{Enter}20{Enter}",
         kWaiting, {}, {6, 8}},
        {"TaxableOnly", Shape::Standard, "PT{Enter}{Enter}{Enter}", kWaiting, {}, {1, 2, 6, 8}},
        {"NotTaxableOnly", Shape::Standard, "PN{Enter}{Enter}{Enter}", kWaiting, {}, {3, 5, 8}},
        {"PreviousInNumberOrder", Shape::Standard,
         kScreenByNumber + "3{Enter}{Enter}{Snap}P{Snap}N{Snap}P{Snap}NNN{Snap}P{Snap}Q", kLormat,
         {{1, 3, "Customer #          3"}, {1, 15, totals(" 1", "       $4.50")},
          {1, 16, kPaging},
          // The first of the range is shown again.
          {2, 3, "Customer #          3"}, {2, 15, totals(" 1", "       $4.50")},
          {3, 3, "Customer #          5"}, {3, 15, totals(" 2", "      -$8.00")},
          // 4 is not in use: back to 3.
          {4, 3, "Customer #          3"}, {4, 15, totals(" 1", "       $4.50")},
          {5, 3, "Customer #          8"}, {5, 15, totals(" 4", "   $9,993.00")},
          // 7 is not in use: back to 6.
          {6, 3, "Customer #          6"}, {6, 15, totals(" 3", "   $9,992.00")},
          {0, 16, ""}}},
        {"PreviousOntoAFilteredCustomerShowsTheSameAgain", Shape::Standard,
         "{Enter}T{Enter}{Enter}{Enter}NN{Snap}P{Snap}N{Snap}Q", kLormat,
         {{1, 3, "Customer #          6"}, {1, 15, totals(" 3", "  $10,035.50")},
          {2, 3, "Customer #          6"}, {2, 15, totals(" 3", "  $10,035.50")},
          {3, 3, "Customer #          8"}, {3, 15, totals(" 4", "  $10,036.50")}}},

        // Name order.
        {"MToMSortedByTheWholeName", Shape::Standard, kPrintByName + "MM", kWaiting, {},
         {3, 1, 0}},
        {"EqualNamesKeepTheirIndexOrder", Shape::Standard, kPrintByName + "SS", kWaiting, {},
         {2, 5}},
        {"TToCListsOnlyT", Shape::Standard, kPrintByName + "TC", kWaiting, {}, {8, 6}},
        {"EveryLetterWithFilter", Shape::Standard, "PTS{Enter}{Enter}", kWaiting, {},
         {1, 0, 2, 8, 6}},
        {"PreviousInNameOrder", Shape::Standard,
         kScreenByName + "MM{Snap}P{Snap}N{Snap}P{Snap}NN{Snap}Q", kLormat,
         {{1, 4, "Customer Name    MACDONALD, ANN"}, {1, 15, totals(" 1", "       $4.50")},
          {2, 4, "Customer Name    MACDONALD, ANN"}, {2, 15, totals(" 1", "       $4.50")},
          {3, 4, "Customer Name    MARTIN, JOE"}, {3, 15, totals(" 2", "      $14.50")},
          {4, 4, "Customer Name    MACDONALD, ANN"}, {4, 15, totals(" 1", "       $4.50")},
          {5, 4, "Customer Name    MILLER, GONE"}, {5, 15, totals(" 3", "      $21.50")}}},
        {"DeletedCustomerStillInTheIndex", Shape::Standard,
         kScreenByName + "MSNN{Snap}N{Snap}P{Snap}Q", kLormat,
         {{1, 3, "Customer #       DELETED !!!"},
          {1, 4, "Customer Name    MILLER, GONE"},
          {1, 5, "Box or Street    BOX 4"},
          {1, 13, "Balance             7.00"},
          {1, 15, totals(" 3", "      $21.50")},
          // Previous never goes back into an earlier letter.
          {2, 3, "Customer #          2"}, {2, 4, "Customer Name    SMITH, JOHN"},
          {3, 3, "Customer #          2"}, {3, 15, totals(" 4", "      $47.00")}}},

        // The form.
        {"EveryFieldOfTheForm", Shape::Standard, kScreenByNumber + "3{Enter}{Enter}{Snap}N{Snap}N{Snap}",
         kWaiting,
         {{1, 3, "Customer #          3"},
          {1, 4, "Customer Name    MACDONALD, ANN"},
          {1, 5, "Box or Street    BOX 3"},
          {1, 6, "City & Prov.     TOWN"},
          {1, 7, "Postal/Zip Code  A1B 2C3"},
          {1, 8, "Telephone #      555-0100"},
          {1, 9, "Remarks          REM ONE"},
          {1, 10, "Remarks          SECOND REMARK"},
          {1, 11, "Remarks          REM 3"},
          {1, 12, "Tax #              123   45"},
          {1, 13, "Balance             4.50"},
          {1, 14, ""},
          {1, 15, totals(" 1", "       $4.50")},
          {1, 16, kPaging},
          {1, 17, ""},
          {2, 12, "Tax #                7    0"},
          {2, 13, "Balance           -12.50"},
          // The zip code wipes the longer postal code shown before it.
          {3, 7, "Postal/Zip Code  12345"},
          {3, 12, "Tax #                0    0"},
          {3, 13, "Balance          %10000.00"}}},
        // A balance too large for its field leaves nothing behind under the next one.
        {"ShortBalanceAfterALongOne", Shape::Standard, kScreenByNumber + "6{Enter}{Enter}N{Snap}",
         kWaiting,
         {{1, 3, "Customer #          8"},
          {1, 13, "Balance             1.00"}}},
        {"SkipThroughFortyForms", Shape::Forty, kScreenByNumber + "{Enter}{Enter}{Snap}S{Snap}x", kLormat,
         {{1, 3, "Customer #          1"},
          {2, 3, "Customer #         40"},
          {2, 15, totals(" 40", "      $40.00")},
          {2, 16, kEndMessage}}},

        // The printer check of the output question.
        {"IgnoreAtThePrinterCheckListsOnTheScreen", Shape::Standard,
         "P{Snap}I{Enter}{Enter}{Enter}{Enter}{Snap}Q", kLormat,
         {{1, 16, "Printer Not available"},
          {1, 17, "Abort, Retry or Ignore"},
          {2, 3, "Customer #          1"},
          {2, 16, kPaging}},
         {}, "printer = absent"},
        // A printer that fails on every line passes the check: each failure is asked
        // about, and an ignored form feed still ends its page (two pages of 10 heading
        // lines, 53 customers, a form feed, the empty and Total lines, the last form feed
        // and the closing codes), 78 questions.
        {"PrinterTimeoutKeepsThePageBreaks", Shape::FiftyThree,
         kPrintByNumber + "{Enter}{Enter}" + std::string(77, 'I') + "{Snap}Ix", kLormat,
         {{1, 17, "Abort, Retry or Ignore"}, {0, 16, kEndMessage}},
         {}, "printer = timeout"},
        {"AbortAtThePrinterCheck", Shape::Standard, "PA", "ended: start OBRIN", {}, {},
         "printer = absent"},
    };
    return table;
}
// clang-format on

void PrintTo(const Scenario& s, std::ostream* out) {
    *out << s.name;
}

class ParquinScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(ParquinScenario, Runs) {
    const Scenario& s = GetParam();
    auto store = makeStore(s.shape, s.machineSettings);
    const auto before = testsupport::readStoreFiles(*store, {"CUSTFILE.DAT", "FILEKEYS.DAT"});
    auto run = testsupport::runScenario(store->machine(), "PARQUIN", s.keys);

    testsupport::expectRun(run, s.outcome, s.rows);
    EXPECT_EQ(listedNumbers(store->printedLines()), s.printed);
    // The program only reads.
    testsupport::expectOnlyWrites(before, *store, {});
}

INSTANTIATE_TEST_SUITE_P(Parquin, ParquinScenario, ::testing::ValuesIn(scenarios()),
                         testsupport::caseName);

std::string codes(std::int16_t leadIn, std::int16_t code) {
    return {static_cast<char>(leadIn), static_cast<char>(code)};
}

// A printed line: the text from the column, blanks in front.
std::string at(int column, const std::string& text) {
    return std::string(static_cast<std::size_t>(column - 1), ' ') + text;
}

TEST(ParquinPrinted, CustomerLinesInTheirColumns) {
    auto store = makeStore(Shape::Standard);
    testsupport::runScenario(store->machine(), "PARQUIN", kPrintByName + "MS");
    const std::vector<std::string> printed = store->printedLines();
    // clang-format off
    const std::vector<std::string> expected = {
        "   3      MACDONALD, ANN                           BOX 3                     TOWN                A1B 2C3 555-0100   123  45     4.50",
        "   1      MARTIN, JOE                              BOX 1                     TOWN                A1B 2C3 555-0100     0   0    10.00",
        // Deleted since the index was built: printed with its number as stored.
        "   0      MILLER, GONE                             BOX 4                     TOWN                A1B 2C3 555-0100     0   0     7.00",
        "   2      SMITH, JOHN                              BOX 2                     TOWN                A1B 2C3 555-0100     0   0    25.50",
        "   5      SMITH, JOHN                              BOX 5                     TOWN                A1B 2C3 555-0100     7   0   -12.50",
    };
    // clang-format on
    EXPECT_EQ(customerLines(printed), expected);

    // A zip code is printed in the postal code's form; a balance too large for its
    // field comes out after a "%" and runs past the printer's width.
    store = makeStore(Shape::Standard);
    testsupport::runScenario(store->machine(), "PARQUIN", kPrintByNumber + "6{Enter}6{Enter}");
    const std::vector<std::string> lines = store->printedLines();
    const auto turner = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& l) { return l.starts_with("   6"); });
    ASSERT_NE(turner, lines.end());
    EXPECT_EQ(*turner, "   6      TURNER, TED                              BOX 6                "
                       "     TOWN                123 45  555-0100     0   0  %10000.0");
    EXPECT_EQ(*(turner + 1), "0");
}

TEST(ParquinPrinted, FiftyThreeCustomersMakeTwoPages) {
    auto store = makeStore(Shape::FiftyThree);
    auto run = testsupport::runScenario(store->machine(), "PARQUIN",
                                        kPrintByNumber + "{Enter}{Enter}{Snap}x");
    EXPECT_EQ(run.result.lastErrorLine(), kLormat);
    EXPECT_EQ(run.last().row(16), kEndMessage);

    const records::ControlRecord control = store->control();
    const std::string normal = codes(control.printerLeadIn, control.condensedOff);
    const std::string condensed = codes(control.printerLeadIn, control.condensedOn);
    const std::vector<std::string> printed = store->printedLines();

    // One page: the letterhead (after the codes back to normal print), the title in
    // condensed print, the page number, an empty line, the column heading and the rule.
    auto expectPageHeading = [&](std::size_t first, int page) {
        ASSERT_GT(printed.size(), first + 10);
        EXPECT_TRUE(printed[first].starts_with(normal)) << first;
        EXPECT_EQ(printed[first + 1].substr(69), "11-30-2026");
        EXPECT_EQ(printed[first + 4], "");
        EXPECT_EQ(printed[first + 5], condensed + at(54, "CUSTOMER ACCOUNT LISTING"));
        EXPECT_EQ(printed[first + 6], at(60, "PAGE  " + std::to_string(page) + " "));
        EXPECT_EQ(printed[first + 7], "");
        EXPECT_TRUE(printed[first + 8].starts_with("ACCOUNT # CUSTOMER NAME"));
        EXPECT_EQ(printed[first + 9], kRule);
    };
    expectPageHeading(0, 1);
    EXPECT_TRUE(printed[10].starts_with("   1      CUSTOMER 1 "));
    EXPECT_TRUE(printed[61].starts_with("  52      CUSTOMER 52 "));
    EXPECT_EQ(printed[62], "\f");
    expectPageHeading(63, 2);
    std::string total = "Total 53 ";
    total.resize(110, ' ');
    // The last customer, an empty line, the total, a form feed and the codes back to
    // normal print.
    ASSERT_EQ(printed.size(), 78U);
    EXPECT_TRUE(printed[73].starts_with("  53      CUSTOMER 53 "));
    const std::vector<std::string> end(printed.begin() + 74, printed.end());
    EXPECT_EQ(end, (std::vector<std::string>{"", total + "      $53.00", "\f", normal}));
    EXPECT_EQ(customerLines(printed).size(), 53U);
}

// Texts compared character code by character code (0 to 255), the first difference
// deciding; a text that ends first is the smaller.
bool comesBefore(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

// The exchange sort of neighbours the listing is defined by, on the same entries.
void exchangeSort(std::vector<customer_listing::Candidate>& list) {
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (std::size_t i = 0; i + 1 < list.size(); ++i) {
            if (comesBefore(list[i + 1].name, list[i].name)) {
                std::swap(list[i], list[i + 1]);
                exchanged = true;
            }
        }
    }
}

TEST(ParquinNameSort, OrdersAsTheExchangeSort) {
    // Few distinct names, so that many are equal; empty names of entries without a
    // customer; bytes above 127, which count as high codes; names of zero bytes, as
    // read beyond the end of the file.
    const std::vector<std::string> names = {"",
                                            "SMITH, JOHN",
                                            "SMITH, ANN",
                                            "SMITH",
                                            "SMITH, JOHN ",
                                            "S\xe9"
                                            "BASTIEN",
                                            "SZ",
                                            std::string(40, '\0')};
    std::mt19937 random(14);
    std::vector<customer_listing::Candidate> list(600);
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].customerNumber = static_cast<std::int16_t>(i);
        list[i].name = names[random() % names.size()];
    }
    std::vector<customer_listing::Candidate> expected = list;
    exchangeSort(expected);
    customer_listing::sortByName(list);
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i].customerNumber, expected[i].customerNumber) << "entry " << i;
}

} // namespace
} // namespace vantro
