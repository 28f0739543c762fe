// The demo store is a month a store could have lived: its files agree with each other
// and with what the programs show and print of them.
#include "common/calendar.h"
#include "common/number_text.h"
#include "records/category_totals.h"
#include "records/control_record.h"
#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/journal_record.h"
#include "records/sales_item_record.h"
#include "support/record_files.h"
#include "support/run_vantro.h"
#include "support/scenario.h"
#include "support/tokens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace vantro {
namespace {

namespace fs = std::filesystem;
using testsupport::asBytes;
using testsupport::decodeRecords;
using testsupport::readFile;
using testsupport::runScenario;
using testsupport::runVantro;
using testsupport::TempDir;
using testsupport::tokens;

std::vector<std::string> printedLines(const fs::path& machine) {
    std::vector<std::string> lines;
    std::istringstream in(readFile(machine / "LPT1.PRN"));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool realDate(int month, int day, int year) {
    const common::DaysInMonth days = common::buildCalendar(year);
    return month >= 1 && month <= 12 && day >= 1 &&
           day <= days[static_cast<std::size_t>(month - 1)];
}

// Set up once for the whole suite; the runs that print work on copies.
class DemoStore : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        temp_ = new TempDir;
        const auto result = runVantro({"setup", machine().string(), "--demo"});
        ASSERT_EQ(result.exitStatus, 0) << result.err;
    }
    static void TearDownTestSuite() {
        delete temp_;
        temp_ = nullptr;
    }
    static fs::path machine() { return temp_->path() / "demo"; }
    static std::string data(const std::string& name) { return readFile(machine() / "C" / name); }

    // A fresh copy of the demo store, for a run that writes (the printer file at least).
    fs::path copy(const std::string& name) const {
        const fs::path to = temp_->path() / name;
        fs::copy(machine(), to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        return to;
    }

    static TempDir* temp_;
};
TempDir* DemoStore::temp_ = nullptr;

// Every point the month promises, read from the files themselves.
TEST_F(DemoStore, FilesHoldAMonthThatAddsUp) {
    const auto customers = decodeRecords(data("CUSTFILE.DAT"), records::kCustomerRecordLength,
                                         records::decodeCustomerRecord);
    const auto items = decodeRecords(data("INVENTRY.DAT"), records::kInventoryRecordLength,
                                     records::decodeInventoryRecord);
    const auto journal = decodeRecords(data("JOURNAL.DAT"), records::kJournalRecordLength,
                                       records::decodeJournalRecord);
    const auto sales = decodeRecords(data("SUBINV.DAT"), records::kSalesItemRecordLength,
                                     records::decodeSalesItemRecord);
    const auto control = records::decodeControlRecord(
        asBytes(data("CONTROL.DAT")).first(records::kControlRecordLength));
    EXPECT_EQ(control.journalCount, static_cast<std::int16_t>(journal.size()));
    EXPECT_EQ(control.salesRecordCount, static_cast<std::int16_t>(sales.size()));
    EXPECT_GE(journal.size(), 100u);

    // Customers: at least 30 in use, a few tax exempt with numbers that fit, each
    // balance under 10,000 and the sum of the account amounts of its entries.
    std::map<int, double> owed;
    std::map<std::string, int> ways; // how the entries were paid
    for (const auto& e : journal) {
        EXPECT_GE(e.dayOfYear, 305);
        EXPECT_LE(e.dayOfYear, 334);
        owed[e.customerNumber] += records::accountAmount(e);
        if (e.charge < 0) ++ways["payment"];
        if (e.customerNumber == 0) ++ways["walk-in"];
        if (e.cash != 0 && e.visa != 0) ++ways["split"];
        if (e.charge > 0) ++ways["charge"];
        if (e.cheque != 0) ++ways["cheque"];
        if (e.masterCharge != 0) ++ways["M.Charge"];
    }
    for (const char* way : {"payment", "walk-in", "split", "charge", "cheque", "M.Charge"})
        EXPECT_GE(ways[way], 2) << way;
    EXPECT_NEAR(owed[0], 0, 0.005) << "a walk-in never owes";
    int inUse = 0, exempt = 0, owing = 0;
    for (std::size_t i = 0; i < customers.size(); ++i) {
        const auto& c = customers[i];
        const auto n = static_cast<int>(i + 1);
        if (!records::isInUse(c, n)) {
            EXPECT_EQ(owed[n], 0) << n;
            continue;
        }
        ++inUse;
        if (c.taxNumber != 0) ++exempt;
        if (c.balance > 0) ++owing;
        EXPECT_LE(c.taxNumber, 999) << n;
        EXPECT_GE(c.taxNumber, 0) << n;
        EXPECT_LT(std::fabs(c.balance), 10000.0f) << n;
        EXPECT_NEAR(c.balance, owed[n], 0.005) << n;
    }
    EXPECT_GE(inUse, 30);
    EXPECT_GE(exempt, 2);
    EXPECT_GE(owing, 2);
    EXPECT_LT(inUse, static_cast<int>(customers.size())) << "one customer is deleted";

    int inStock = 0;
    std::map<char, int> categories;
    for (const auto& item : items) {
        if (records::isDeleted(item)) continue;
        ++inStock;
        ++categories[item.itemNumber[0]];
    }
    EXPECT_GE(inStock, 20);
    EXPECT_GE(categories.size(), 4u);

    // Sales: real dates in November, rentals due on real dates; the last record (the
    // one the start of day reads) on 11/30/26; some rentals back, some still out and
    // overdue on 1 December.
    int returned = 0, overdue = 0, groupB = 0;
    for (const auto& s : sales) {
        EXPECT_TRUE(realDate(s.soldMonth, s.soldDay, s.soldYear))
            << s.soldMonth << "/" << s.soldDay;
        EXPECT_EQ(s.soldMonth, 11);
        if (s.expiryMonth != 0) {
            EXPECT_TRUE(realDate(s.expiryMonth, s.expiryDay, s.expiryYear))
                << s.expiryMonth << "/" << s.expiryDay;
        }
        if (s.status == 'T') ++returned;
        if (s.status == 'B' && s.expiryMonth == 11) ++overdue;
        if (s.reserved < 0) ++groupB;
    }
    EXPECT_GE(returned, 10);
    EXPECT_GE(overdue, 2);
    EXPECT_GE(groupB, 10);
    ASSERT_FALSE(sales.empty());
    EXPECT_EQ(sales.back().status, 'B');
    EXPECT_EQ(sales.back().soldDay, 30);

    // The year-to-date file: the year, then each of the 30 days, each the year so far;
    // the last day is the year.
    const std::string yearToDate = data("SJYTDCAT.DAT");
    constexpr std::size_t kSet = 4 * records::kCategoryRecordLength;
    ASSERT_EQ(yearToDate.size(), 31 * kSet);
    EXPECT_EQ(yearToDate.substr(0, kSet), yearToDate.substr(30 * kSet));
    const auto sets =
        decodeRecords(yearToDate, records::kCategoryRecordLength, records::decodeCategoryRecord);
    for (int day = 0; day < 30; ++day)
        EXPECT_EQ(sets[static_cast<std::size_t>(4 + 4 * day)].dateWord, 305 + day) << day;

    // Sound to the check (Setup.TheDemoStoreIsTheSameEveryTime compares two set-ups).
    const auto check = runVantro({"check", "--machine", machine().string()});
    EXPECT_EQ(check.exitStatus, 0) << check.out << check.err;
}

// A printed amount: "1,360.56", "$67.89".
double amountOf(std::string text) {
    std::erase(text, ',');
    std::erase(text, '$');
    return std::stod(text);
}

// The start of day proposes the day after the last rental; the month's period report
// shows the month's rentals and sales per category and price group as the sales file
// holds them; the statements of the owing accounts add up to their balances from the
// first entry on.
TEST_F(DemoStore, ProgramsShowTheMonthAsTheFilesHoldIt) {
    const fs::path store = copy("run");
    const auto start = runScenario(store, "HOLVERD", "{Snap}YY");
    EXPECT_EQ(start.snapshots.at(0).row(2),
              "                                                Date:12-01-26");

    // What the sales file holds per category, rental or sale, and price group.
    const auto items = decodeRecords(data("INVENTRY.DAT"), records::kInventoryRecordLength,
                                     records::decodeInventoryRecord);
    const auto sales = decodeRecords(data("SUBINV.DAT"), records::kSalesItemRecordLength,
                                     records::decodeSalesItemRecord);
    struct Figures {
        double count = 0, amount = 0;
    };
    // By letter: price B rentals, sales, then price A rentals, sales (as printed).
    std::map<char, std::array<Figures, 4>> expected;
    for (const auto& s : sales) {
        const char letter =
            items.at(static_cast<std::size_t>(s.itemRecordNumber - 1)).itemNumber[0];
        const std::size_t column = (s.reserved < 0 ? 0 : 2) + (s.expiryMonth != 0 ? 0 : 1);
        expected[letter][column].count += s.itemCount;
        expected[letter][column].amount += static_cast<double>(s.price) * s.itemCount;
    }
    ASSERT_GE(expected.size(), 4u);

    runScenario(store, "ZORBEL", "P11/01/2611/30/26{Enter}{Enter}");
    const std::vector<std::string> printed = printedLines(store);
    const auto report = std::find_if(printed.begin(), printed.end(), [](const std::string& line) {
        return line.find("DAILY CATEGORY REPORT Summary From 11/01/26 To 11/30/26") !=
               std::string::npos;
    });
    ASSERT_NE(report, printed.end());
    for (const auto& [letter, figures] : expected) {
        const auto row = std::find_if(report, printed.end(), [&](const std::string& line) {
            return line.starts_with(std::string(1, letter) + " ");
        });
        ASSERT_NE(row, printed.end()) << letter;
        const auto words = tokens(*row);
        ASSERT_EQ(words.size(), 14u) << *row;
        for (std::size_t column = 0; column < 4; ++column) {
            const std::size_t at = (column / 2) * 7 + (column % 2) * 3 + 1;
            EXPECT_EQ(amountOf(words[at]), figures[column].count) << *row;
            EXPECT_NEAR(amountOf(words[at + 2]), figures[column].amount, 0.005) << *row;
        }
    }

    fs::remove(store / "LPT1.PRN");
    const auto bills = runScenario(store, "WENDRA", "{Enter}{Enter}{Enter}{Enter}{Snap} ");
    const auto customers = decodeRecords(data("CUSTFILE.DAT"), records::kCustomerRecordLength,
                                         records::decodeCustomerRecord);
    std::map<int, double> owing;
    double total = 0;
    for (const auto& c : customers) {
        if (c.customerNumber < 1 || c.balance < 1.0f) continue;
        owing[c.customerNumber] = c.balance;
        total += c.balance;
    }
    ASSERT_GE(owing.size(), 2u);
    const auto& screen = bills.snapshots.at(0);
    EXPECT_EQ(tokens(screen.row(12)).back(), std::to_string(owing.size())) << screen.row(12);
    EXPECT_NEAR(amountOf(tokens(screen.row(13)).back()), total, 0.005) << screen.row(13);
    std::map<int, double> statements;
    int account = 0;
    for (const std::string& line : printedLines(store)) {
        EXPECT_EQ(line.find("Balance brought forward"), std::string::npos) << line;
        const auto words = tokens(line);
        if (line.starts_with("Account # ")) account = std::stoi(words.at(2));
        if (words.size() == 3 && words[0] == "ACCOUNT" && words[1] == "BALANCE")
            statements[account] = amountOf(words[2]);
    }
    ASSERT_EQ(statements.size(), owing.size());
    for (const auto& [n, balance] : owing)
        EXPECT_NEAR(statements[n], balance, 0.005) << n;
}

} // namespace
} // namespace vantro
