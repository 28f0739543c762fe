// Headless runs of the end-of-day reports on small stores: the screen, the printout
// and the files a run leaves behind.
#include "records/category_totals.h"
#include "records/journal_record.h"
#include "support/scenario.h"
#include "support/test_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vantro {
namespace {

using testsupport::readFile;
using testsupport::runScenario;
using testsupport::ScenarioRun;
using testsupport::TestStore;

// 23 May 1986 is day 143 of a common year.
const std::string kClock = "05-23-1986 18:00:00";
constexpr std::int16_t kToday = 143;
const std::string kRange = "From  5/ 23/ 86 To  5/ 23/ 86";

records::JournalRecord entry(int customer, int day, float invoice, float cash, float masterCharge,
                             float visa, float cheque, float charge, float tax, float sales) {
    records::JournalRecord e;
    e.customerNumber = static_cast<std::int16_t>(customer);
    e.dayOfYear = static_cast<std::int16_t>(day);
    e.invoiceNumber = invoice;
    e.cash = cash;
    e.masterCharge = masterCharge;
    e.visa = visa;
    e.cheque = cheque;
    e.charge = charge;
    e.tax = tax;
    e.sales = sales;
    return e;
}

// One category's figures in one price group.
struct Figures {
    char letter;
    float rentals;
    float rentalAmount;
    float sales = 0;
    float salesAmount = 0;
};

records::CategoryTotalsSet categorySet(const std::vector<Figures>& priceB,
                                       const std::vector<Figures>& priceA, std::int16_t date) {
    records::CategoryTotalsSet set;
    const auto fill = [&](const std::vector<Figures>& group, std::size_t amounts) {
        for (const Figures& f : group) {
            const auto c = static_cast<std::size_t>(f.letter - 'A');
            set.records[amounts].values[c] = f.rentalAmount;
            set.records[amounts].values[26 + c] = f.salesAmount;
            set.records[amounts + 1].values[c] = f.rentals;
            set.records[amounts + 1].values[26 + c] = f.sales;
        }
    };
    fill(priceB, 0);
    fill(priceA, 2);
    for (auto& record : set.records)
        record.dateWord = date;
    return set;
}

std::string setBytes(const records::CategoryTotalsSet& set) {
    std::vector<records::CategoryRecord> records(set.records.begin(), set.records.end());
    return testsupport::recordFile(records, records::encodeCategoryRecord);
}

const records::CategoryTotalsSet kZeroSet{};

const std::string kReplaceMaster = "REPLACE VANTRO MASTER IN DRIVE A. PRESS ANY KEY";

// The key index with the day's set in records 79 to 82 (its blocks do not matter here).
std::string keyIndexWith(const records::CategoryTotalsSet& daySet) {
    return std::string(78 * 254, '\x01') + setBytes(daySet);
}

std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The index of the first line that starts with `prefix`; the size when none does.
std::size_t lineStarting(const std::vector<std::string>& lines, const std::string& prefix,
                         std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0) return i;
    return lines.size();
}

std::size_t lineContaining(const std::vector<std::string>& lines, const std::string& text,
                           std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return i;
    return lines.size();
}

bool screenShows(const testsupport::Snapshot& snap, const std::string& text) {
    return std::any_of(snap.rows.begin(), snap.rows.end(),
                       [&](const std::string& row) { return row.find(text) != std::string::npos; });
}

// The store most runs start from: four journal entries (one purged, one of the day
// before, which is also the last record), the day's category totals and stored
// year-to-date totals. The day's entries add up to the income statement example:
// cash 100, Master Charge 50, Visa 25, cheques 10, tax 7, charges 20.
const std::vector<records::JournalRecord> kJournal = {
    entry(1, kToday, 101, 100, 0, 0, 0, 0, 7, 100),
    entry(2, kToday, 102, 0, 50, 25, 10, 20, 0, 75),
    entry(3, 0, 103, 5, 0, 0, 0, 0, 0, 5),
    entry(4, kToday - 1, 104, 999, 0, 0, 0, 0, 0, 999),
};
// Price B rentals: A 3 of 12, C 2, D 7 with a refund; price A rentals: C 3, E 1.
const records::CategoryTotalsSet kDaySet =
    categorySet({{'A', 3, 7.5f, 1, 10}, {'B', 0, 0, 3, 30}, {'C', 2, 5}, {'D', 7, -4.5f}},
                {{'C', 3, 7.5f}, {'E', 1, 2}}, kToday);
const records::CategoryTotalsSet kStoredYear = categorySet({{'A', 40, 100}}, {}, kToday - 1);
// The stored year plus the day, stamped with the day's date.
const records::CategoryTotalsSet kNewYear =
    categorySet({{'A', 43, 107.5f, 1, 10}, {'B', 0, 0, 3, 30}, {'C', 2, 5}, {'D', 7, -4.5f}},
                {{'C', 3, 7.5f}, {'E', 1, 2}}, kToday);

struct Store {
    explicit Store(bool onDiskettes = false)
        : store(onDiskettes ? std::vector<std::string>{"--diskette"} : std::vector<std::string>{}) {
        store.write("JOURNAL.DAT", testsupport::recordFile(kJournal, records::encodeJournalRecord));
        store.setJournalCount(static_cast<int>(kJournal.size()));
        store.write("FILEKEYS.DAT", keyIndexWith(kDaySet));
        store.write("SJYTDCAT.DAT", setBytes(kStoredYear));
    }
    std::string data(const std::string& name) const { return store.read(name); }
    std::filesystem::path archive() const { return store.onDrive('A', "SJYTDCAT.DAT"); }

    TestStore store;
};

ScenarioRun run(const Store& s, const std::string& keys) {
    return runScenario(s.store.machine(), "ZORBEL", keys, kClock);
}

// The printed day: letterhead, journal, income statement, both category reports.
void expectPrintedDay(const std::vector<std::string>& p) {
    ASSERT_GT(p.size(), 100u);
    EXPECT_EQ(p[0], "\x1b\x0e          VANTRO VIDEO & GAMES     \x1b\x14");
    EXPECT_EQ(p[1],
              "                           120 MAIN STREET                           05-23-1986");

    const std::size_t journal = lineStarting(p, "                       D A I L Y");
    ASSERT_EQ(journal, 5u);
    EXPECT_EQ(p[journal + 1], kRange + std::string(31, ' ') + "Page 1 ");
    EXPECT_EQ(p[journal + 5],
              "   1      101  100.00    0.00     0.00     0.00    0.00  100.00    7.00   107.00");
    EXPECT_EQ(p[journal + 6],
              "   2      102    0.00   50.00    25.00    10.00   20.00   75.00    0.00   105.00");
    EXPECT_EQ(p[journal + 7], "VOID      103");
    EXPECT_EQ(p[journal + 8], std::string(80, '-'));
    // Two entries listed; the invoice column shows the last record's, outside the range.
    EXPECT_EQ(p[journal + 9],
              "   2      104  100.00   50.00    25.00    10.00   20.00  175.00    7.00   212.00");

    // The income statement opens a new page on the letterhead, page 2.
    EXPECT_EQ(p[journal + 10], "\f\x1b\x0e          VANTRO VIDEO & GAMES     \x1b\x14");
    const std::size_t statement = lineStarting(p, "                       I N C O M E");
    ASSERT_EQ(statement, journal + 15);
    EXPECT_EQ(p[statement + 2], "Summary " + kRange + std::string(23, ' ') + "Page 2 ");
    const std::vector<std::string> figures = {
        "",
        "Gross Income:",
        "Cash        $100.00",
        "C.Cards      $75.00",
        "Cheques      $10.00",
        "Tax           $7.00",
        "-------------------",
        "Subtotal    $192.00     $192.00",
        "",
        "Gross Expense:",
        "SS. Tax       $7.00",
        "Charge       $20.00",
        "-------------------",
        "Subtotal     $27.00      $27.00             $165.00",
        "",
        "SC@ .03       $0.75",
        "SC@ .04       $2.00",
        "-------------------",
        "Subtotal      $2.75       $2.75          NET INCOME",
        "                                         ----------",
        "Total                   $162.25             $162.25",
    };
    for (std::size_t i = 0; i < figures.size(); ++i)
        EXPECT_EQ(p[statement + 3 + i], figures[i]) << "statement line " << i;

    // The daily category report follows on the same page, condensed.
    const std::size_t daily = lineContaining(p, "DAILY CATEGORY REPORT");
    ASSERT_EQ(daily, statement + 3 + figures.size() + 1);
    EXPECT_EQ(p[daily],
              "\x1b\x0f" + std::string(33, ' ') + "DAILY CATEGORY REPORT Summary " + kRange);
    const std::string noneA = "           0 .000      0.00       0 .000      0.00";
    const std::string gap(30, ' ');
    EXPECT_EQ(p[daily + 6],
              "A           3 .250      7.50       1 .250     10.00" + gap + "A" + noneA);
    EXPECT_EQ(p[daily + 8], "C           2 .167      5.00       0 .000      0.00" + gap +
                                "C           3 .750      7.50       0 .000      0.00");
    EXPECT_EQ(p[daily + 9],
              "D           7 .583     -4.50       0 .000      0.00" + gap + "D" + noneA);
    EXPECT_EQ(p[daily + 32], std::string(132, '-'));
    EXPECT_EQ(p[daily + 33], "A-Z        12 .100      8.00       4 .100     40.00" + gap +
                                 "A-Z         4 .100      9.50       0 .100      0.00");

    // The year-to-date report: a new page, letterhead printed condensed-off, then the
    // stored totals plus the day's.
    EXPECT_EQ(p[daily + 34], "\f\x1b\x12\x1b\x0e        VANTRO VIDEO & GAMES     \x1b\x14");
    EXPECT_EQ(p[daily + 39], "\x1b\x0f");
    const std::size_t year = daily + 40;
    EXPECT_EQ(p[year], "\x1b\x0f" + std::string(33, ' ') + "YTD CATEGORY REPORT Summary " + kRange);
    EXPECT_EQ(p[year + 6],
              "A          43 .827    107.50       1 .250     10.00" + gap + "A" + noneA);
    EXPECT_EQ(p[year + 33], "A-Z        52 .100    108.00       4 .100     40.00" + gap +
                                "A-Z         4 .100      9.50       0 .100      0.00");
    // The run ends with a form feed and condensed print off, without a line end.
    EXPECT_EQ(p.back(), "\f\x1b\x12");
    EXPECT_EQ(p.size(), year + 35);
}

// The export of one pass: the template's lines with the title and the rental figures.
void expectExport(const std::string& file, const std::string& title, const std::string& template_,
                  const std::vector<std::pair<int, std::string>>& values) {
    const std::vector<std::string> lines = textLines(file);
    const std::vector<std::string> mask = textLines(template_);
    ASSERT_EQ(lines.size(), 182u);
    ASSERT_EQ(file.size(), [&] {
        std::size_t bytes = 0;
        for (const auto& line : lines)
            bytes += line.size() + 2;
        return bytes;
    }());
    EXPECT_EQ(lines[15], title);
    for (const auto& [line, text] : values)
        EXPECT_EQ(lines[static_cast<std::size_t>(line - 1)], text) << line;
    for (std::size_t i = 0; i < 182; ++i) {
        const int n = static_cast<int>(i) + 1;
        const bool filled =
            n == 16 || (n >= 73 && n <= 123 && n % 2 == 1) || (n >= 129 && n <= 179 && n % 2 == 1);
        if (!filled && i < mask.size()) {
            EXPECT_EQ(lines[i], mask[i]) << n;
        }
        if (filled && n != 16) {
            EXPECT_EQ(lines[i].rfind("0,", 0), 0u) << n;
        }
    }
}

TEST(Zorbel, DailyRunOnAHardDiskSavesResetsAndExports) {
    Store s;
    const std::string keyIndexBefore = s.data("FILEKEYS.DAT");
    auto r = run(s, "P{Enter}{Enter}{Snap}.03{Enter}.04{Enter}YYN");
    EXPECT_EQ(r.result.lastErrorLine(), "ended: start OBRIN");

    // On the screen: the listing without the purged entry, the rate question below it.
    const auto& listing = r.snapshots.at(0);
    EXPECT_EQ(listing.row(3), "                       D A I L Y  S A L E S   J O U R N A L");
    EXPECT_EQ(listing.row(4), kRange + std::string(31, ' ') + "Page 1");
    EXPECT_EQ(listing.row(8),
              "   1      101  100.00    0.00     0.00     0.00    0.00  100.00    7.00   107.00");
    EXPECT_EQ(listing.row(10), std::string(80, '-'));
    EXPECT_EQ(listing.row(12), "Visa Service Charges     (.000)");
    EXPECT_FALSE(screenShows(listing, "VOID"));
    EXPECT_EQ(r.last().row(22), "Total                   $162.25             $162.25");
    EXPECT_EQ(r.last().row(23), "End of year. Reset YTD Category Report (Y/N)?N");
    EXPECT_EQ(r.last().row(16), ""); // no diskette asked for

    expectPrintedDay(s.store.printedLines());

    // Year-to-date totals saved in place of the stored ones and archived behind them,
    // the day's totals cleared.
    EXPECT_EQ(s.data("SJYTDCAT.DAT"), setBytes(kNewYear) + setBytes(kNewYear));
    EXPECT_FALSE(std::filesystem::exists(s.store.file("SJYTDCAT.TMP")));
    EXPECT_EQ(s.data("FILEKEYS.DAT"), keyIndexBefore.substr(0, 78 * 254) + setBytes(kZeroSet));
    EXPECT_FALSE(std::filesystem::exists(s.archive()));

    const std::string mask = s.data("MASK1.DIF");
    expectExport(s.data("DA052386.DIF"), "\"DAILY RENTALS 05-23-1986\"", mask,
                 {{73, "0, 3"},
                  {77, "0, 5"},
                  {79, "0, 7"},
                  {81, "0, 1"},
                  {83, "0, 0"},
                  {129, "0, 7.5"},
                  {133, "0, 12.5"},
                  {135, "0,-4.5"},
                  {137, "0, 2"}});
    expectExport(s.data("YT052386.DIF"), "\"YTD RENTALS 05-23-1986\"", mask,
                 {{73, "0, 43"}, {77, "0, 5"}, {129, "0, 107.5"}, {135, "0,-4.5"}});
}

TEST(Zorbel, DailyRunOnADisketteInstallationArchivesBetweenDiskSwaps) {
    Store hardDisk;
    run(hardDisk, "P{Enter}{Enter}.03{Enter}.04{Enter}YYN");

    Store s(true);
    auto r = run(s, "P{Enter}{Enter}.03{Enter}.04{Enter}Y{Snap}xYN{Snap}x");
    EXPECT_EQ(r.result.lastErrorLine(), "ended: start OBRIN");
    ASSERT_EQ(r.snapshots.size(), 3u);
    EXPECT_EQ(r.snapshots[0].row(16), "INSERT VANTRO ARCHIVAL DISK IN DRIVE A. PRESS ANY KEY");
    EXPECT_EQ(r.snapshots[0].row(23), "Saving Category Reports ...");
    // Written over the longer archive message, whose end stays on the row.
    EXPECT_EQ(r.snapshots[1].row(16), kReplaceMaster);

    // The same printout and exports as on a hard disk; the files on drive B.
    EXPECT_EQ(s.store.printedLines(), hardDisk.store.printedLines());
    EXPECT_EQ(s.data("DA052386.DIF"), hardDisk.data("DA052386.DIF"));
    EXPECT_EQ(s.data("YT052386.DIF"), hardDisk.data("YT052386.DIF"));
    EXPECT_EQ(s.data("SJYTDCAT.DAT"), setBytes(kNewYear));
    EXPECT_EQ(testsupport::recordBytes(s.data("FILEKEYS.DAT"), 254, 79),
              setBytes(kZeroSet).substr(0, 254));
    // A fresh archive diskette: its zero set, then the day's new year-to-date totals.
    EXPECT_EQ(readFile(s.archive()), setBytes(kZeroSet) + setBytes(kNewYear));

    // The next day appends behind it.
    auto next = runScenario(s.store.machine(), "ZORBEL", "S{Enter}{Enter}{Enter}{Enter}YxYNx",
                            "05-24-1986 18:00:00");
    EXPECT_EQ(next.result.lastErrorLine(), "ended: start OBRIN");
    const std::string archive = readFile(s.archive());
    ASSERT_EQ(archive.size(), 12u * 254);
    // The day's set was cleared (dated 0): the same totals, dated with the day of the
    // run, 24 May.
    records::CategoryTotalsSet nextDay = kNewYear;
    for (auto& record : nextDay.records)
        record.dateWord = kToday + 1;
    EXPECT_EQ(archive.substr(8 * 254), setBytes(nextDay));
}

// Runs that end early or leave the stored totals alone.
struct ShortRun {
    const char* name;
    bool printer;
    std::function<void(Store&)> prepare;
    std::string keys;
    std::function<void(const Store&, const ScenarioRun&)> check;
};

TEST(Zorbel, RunsThatSaveNothing) {
    const std::vector<ShortRun> runs = {
        {"no at the save question", false, nullptr,
         "S{Enter}{Enter}abc{Enter}{Snap}.03{Enter}.04{Enter}{Snap}N",
         [](const Store& s, const ScenarioRun& r) {
             // A rate that is not a number is asked again.
             const auto& rates = r.snapshots.at(0);
             EXPECT_EQ(rates.row(12), "Visa Service Charges     (.000) abc");
             EXPECT_EQ(rates.row(13), "Visa Service Charges     (.000)");
             // Nothing of the report stays on the question's row.
             EXPECT_EQ(r.snapshots.at(1).row(23),
                       "Save these totals for YTD category report (Y/N)? Y");
             EXPECT_EQ(r.last().row(23), "Save these totals for YTD category report (Y/N)? N");
             EXPECT_TRUE(std::filesystem::exists(s.store.file("YT052386.DIF")));
         }},
        {"empty journal", true, [](Store& s) { s.store.setJournalCount(0); }, "P",
         [](const Store& s, const ScenarioRun& r) {
             EXPECT_EQ(readFile(s.store.machine() / "LPT1.PRN"), "\f\x1b\x12");
             EXPECT_FALSE(screenShows(r.last(), "From Date"));
             EXPECT_FALSE(std::filesystem::exists(s.store.file("DA052386.DIF")));
         }},
        {"a range that lists nothing", false, nullptr,
         "S13/01/86{Snap}12/31/8601/01/87{Snap}{Enter}{Enter}",
         [](const Store& s, const ScenarioRun& r) {
             // A month outside 1 to 12 is asked again.
             EXPECT_EQ(r.snapshots.at(0).row(23), "          From Date  _______");
             const auto& listing = r.snapshots.at(1);
             EXPECT_EQ(listing.row(4),
                       "From 12/31/86 To 01/01/87" + std::string(35, ' ') + "Page 1");
             EXPECT_EQ(listing.row(8), std::string(80, '-'));
             EXPECT_EQ(listing.row(9), "   0      104    0.00    0.00     0.00     0.00    0.00"
                                       "    0.00    0.00     0.00");
             // A period with no archived day reports nothing, in one pass, and ends.
             EXPECT_EQ(textLines(s.data("DA052386.DIF")).at(72), "0, 0");
             EXPECT_FALSE(std::filesystem::exists(s.store.file("YT052386.DIF")));
             EXPECT_FALSE(screenShows(r.last(), "Save these totals"));
         }},
    };
    for (const ShortRun& c : runs) {
        SCOPED_TRACE(c.name);
        Store s;
        if (c.prepare) c.prepare(s);
        const std::string keyIndex = s.data("FILEKEYS.DAT");
        auto r = run(s, c.keys);
        EXPECT_EQ(r.result.lastErrorLine(), "ended: start OBRIN");
        c.check(s, r);
        EXPECT_EQ(s.data("SJYTDCAT.DAT"), setBytes(kStoredYear));
        EXPECT_EQ(s.data("FILEKEYS.DAT"), keyIndex);
        if (!c.printer) {
            EXPECT_FALSE(std::filesystem::exists(s.store.machine() / "LPT1.PRN"));
        }
    }
}

// Year to date plus the day beyond the largest 4-byte real: the largest value is
// stored and the run goes on to its end ("Overflow" flashes on the row of the saving
// message, which the next question blanks).
TEST(Zorbel, AYearToDateTotalThatOverflowsIsStoredAsTheLargestValue) {
    Store s;
    const float largest = std::nextafter(0x1p127f, 0.0f);
    s.store.write("SJYTDCAT.DAT", setBytes(categorySet({{'A', 40, largest}}, {}, kToday - 1)));
    s.store.write("FILEKEYS.DAT", keyIndexWith(categorySet({{'A', 3, 1e38f}}, {}, kToday)));
    auto r = run(s, "P{Enter}{Enter}.03{Enter}.04{Enter}YYN");
    EXPECT_EQ(r.result.lastErrorLine(), "ended: start OBRIN");
    const std::string saved = setBytes(categorySet({{'A', 43, largest}}, {}, kToday));
    EXPECT_EQ(s.data("SJYTDCAT.DAT"), saved + saved);
}

TEST(Zorbel, EscapeLeavesForTheMenuOrGoesBackToTheFirstDate) {
    struct Case {
        std::string keys;
        std::string lastQuestion;
        std::string cursorAtSnap; // where the run waits at {Snap}
    };
    const std::vector<Case> cases = {
        {"{Esc}", "Output to", ""},
        {"{Up}", "Output to", ""},
        {"S{Esc}", "From Date", ""},
        // Escape at the last date asks the first again; Escape there leaves.
        {"S05/01/86{Esc}{Snap}{Esc}", "From Date", "cursor 23,22 "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Store s;
        auto r = run(s, c.keys);
        EXPECT_EQ(r.result.lastErrorLine(), "ended: start OBRIN");
        EXPECT_TRUE(screenShows(r.last(), c.lastQuestion));
        EXPECT_EQ(r.snapshots.size(), c.cursorAtSnap.empty() ? 1u : 2u);
        if (!c.cursorAtSnap.empty()) {
            EXPECT_NE(r.snapshots[0].header.find(c.cursorAtSnap), std::string::npos);
        }
        for (const auto& snap : r.snapshots)
            EXPECT_FALSE(screenShows(snap, "D A I L Y"));
    }
}

TEST(Zorbel, SixtyEntriesPrintFiftyThreeToAPageWithTheHeadingOnBothDevices) {
    Store s;
    std::vector<records::JournalRecord> journal;
    for (int i = 1; i <= 60; ++i)
        journal.push_back(entry(i, kToday, static_cast<float>(i), 1, 0, 0, 0, 0, 0, 1));
    s.store.write("JOURNAL.DAT", testsupport::recordFile(journal, records::encodeJournalRecord));
    s.store.setJournalCount(60);
    auto r = run(s, "P{Enter}{Enter}{Snap}{Enter}{Enter}N");

    const std::vector<std::string> p = s.store.printedLines();
    const std::size_t first = lineStarting(p, "                       D A I L Y");
    const std::size_t second = lineStarting(p, "\f                       D A I L Y");
    ASSERT_LT(second, p.size());
    EXPECT_EQ(second, first + 5 + 53);
    EXPECT_EQ(p[second - 1].substr(0, 13), "  53       53");
    EXPECT_EQ(p[second + 1], kRange + std::string(31, ' ') + "Page 2 ");
    EXPECT_EQ(p[second + 4], std::string(80, '-'));
    EXPECT_EQ(p[second + 5].substr(0, 13), "  54       54");
    EXPECT_EQ(p[second + 11].substr(0, 13), "  60       60");
    EXPECT_EQ(lineContaining(p, "Page 3 "), lineStarting(p, "Summary"));

    // The screen shows the heading again at the break, but no form feed.
    const auto& screen = r.snapshots.at(0);
    EXPECT_EQ(screen.row(10), "                       D A I L Y  S A L E S   J O U R N A L");
    EXPECT_EQ(screen.row(11), kRange + std::string(31, ' ') + "Page 2");
    EXPECT_EQ(screen.row(15).substr(0, 13), "  54       54");
    EXPECT_EQ(screen.row(21).substr(0, 13), "  60       60");
}

TEST(Zorbel, PrinterAbsentAndIgnoredLeavesTheReportsOnTheScreen) {
    Store s;
    s.store.addMachineSettings("printer = absent");
    auto r = run(s, "P{Enter}{Enter}{Snap}I.03{Enter}.04{Enter}YYN");
    EXPECT_EQ(r.result.lastErrorLine(), "ended: start OBRIN");
    EXPECT_EQ(r.snapshots.at(0).row(16), "Printer Not available");
    EXPECT_EQ(r.snapshots.at(0).row(17), "Abort, Retry or Ignore");
    EXPECT_EQ(r.snapshots.size(), 2u); // asked once only
    EXPECT_EQ(r.last().row(16), "");
    EXPECT_EQ(r.last().row(22), "Total                   $162.25             $162.25");
    EXPECT_FALSE(std::filesystem::exists(s.store.machine() / "LPT1.PRN"));
    EXPECT_EQ(s.data("SJYTDCAT.DAT"), setBytes(kNewYear) + setBytes(kNewYear));
}

TEST(Zorbel, MissingOrShortTemplateStillGivesTheExport) {
    // Nothing is asked on a hard disk once the dates are in: a period run shows the
    // messages at its end. Its figures come from the one archived day, 43 rentals of A.
    const std::string keys = "S05/01/8605/23/86{Enter}{Enter}";
    const std::string archived = setBytes(kStoredYear) + setBytes(kNewYear);
    {
        Store s;
        s.store.write("SJYTDCAT.DAT", archived);
        std::filesystem::remove(s.store.file("MASK1.DIF"));
        auto r = run(s, keys);
        EXPECT_EQ(r.result.lastErrorLine(), "ended: start OBRIN");
        EXPECT_EQ(r.last().row(23), "CANNOT LOCATE FILE !!!");
        EXPECT_EQ(r.last().row(24), "Cannot Locate MASK1.DIF");
        const std::vector<std::string> lines = textLines(s.data("DA052386.DIF"));
        ASSERT_EQ(lines.size(), 182u);
        EXPECT_EQ(lines[0], "");
        EXPECT_EQ(lines[15], "\"DAILY RENTALS 05-23-1986\"");
        EXPECT_EQ(lines[72], "0, 43");
        EXPECT_EQ(lines[73], "");
    }
    {
        Store s;
        s.store.write("SJYTDCAT.DAT", archived);
        const std::vector<std::string> mask = textLines(s.data("MASK1.DIF"));
        std::string shortMask;
        for (std::size_t i = 0; i < 20; ++i)
            shortMask += mask[i] + "\r\n";
        s.store.write("MASK1.DIF", shortMask);
        auto r = run(s, keys);
        EXPECT_EQ(r.result.lastErrorLine(), "ended: start OBRIN");
        const std::vector<std::string> lines = textLines(s.data("DA052386.DIF"));
        ASSERT_EQ(lines.size(), 182u);
        EXPECT_EQ(lines[19], mask[19]);
        EXPECT_EQ(lines[20], "");
        EXPECT_EQ(lines[72], "0, 43");
        EXPECT_EQ(lines[181], "");
    }
}

TEST(Zorbel, PeriodOnADisketteInstallationTakesTheArchivedDaysApart) {
    Store s(true);
    // Cumulative sets of days 140, 141 and 143 behind the archive's zero set.
    std::filesystem::create_directories(s.archive().parent_path());
    const std::string archive = setBytes(kZeroSet) +
                                setBytes(categorySet({{'A', 10, 25}}, {}, 140)) +
                                setBytes(categorySet({{'A', 15, 37.5f}, {'B', 1, 2}}, {}, 141)) +
                                setBytes(categorySet({{'A', 22, 55}, {'B', 3, 6}}, {}, 143));
    testsupport::writeFile(s.archive(), archive);

    // From 21 May (day 141): the set of day 143 less that of day 140.
    auto r = run(s, "P05/21/8605/23/86.03{Enter}.04{Enter}{Snap}x{Snap}x");
    EXPECT_EQ(r.result.lastErrorLine(), "ended: start OBRIN");
    ASSERT_EQ(r.snapshots.size(), 3u);
    EXPECT_EQ(r.snapshots[0].row(16), "INSERT VANTRO ARCHIVE DISKETTE IN DRIVE A. PRESS ANY KEY");
    EXPECT_EQ(r.snapshots[1].row(16), kReplaceMaster);

    const std::vector<std::string> p = s.store.printedLines();
    const std::size_t report =
        lineContaining(p, "DAILY CATEGORY REPORT Summary From 05/21/86 To 05/23/86");
    ASSERT_LT(report, p.size());
    EXPECT_EQ(p[report + 6].substr(0, 51), "A          12 .800     30.00       0 .000      0.00");
    EXPECT_EQ(p[report + 7].substr(0, 51), "B           3 .200      6.00       0 .000      0.00");
    EXPECT_EQ(lineContaining(p, "YTD CATEGORY"), p.size());

    const std::vector<std::string> lines = textLines(s.data("DA052386.DIF"));
    EXPECT_EQ(lines.at(72), "0, 12");
    EXPECT_EQ(lines.at(74), "0, 3");
    EXPECT_EQ(lines.at(128), "0, 30");
    EXPECT_EQ(readFile(s.archive()), archive);
    EXPECT_EQ(s.data("SJYTDCAT.DAT"), setBytes(kStoredYear));
}

// A hard disk archives each saved day in the year-to-date file, behind the year's set,
// and a period is the difference of two of those cumulative days.
TEST(Zorbel, PeriodOnAHardDiskTakesTheDaysItSavedApart) {
    Store s;
    struct Day {
        const char* clock;
        records::CategoryTotalsSet sales;
    };
    const std::vector<Day> days = {
        {"05-20-1986 18:00:00", categorySet({{'A', 10, 25}}, {}, 140)},
        {"05-21-1986 18:00:00", categorySet({{'A', 5, 12.5f}, {'B', 1, 2}}, {}, 141)},
        // A day without sales leaves its set dated 0: it is archived as day 142.
        {"05-22-1986 18:00:00", categorySet({}, {}, 0)},
        {"05-23-1986 18:00:00", categorySet({{'A', 7, 17.5f}, {'B', 2, 4}}, {}, 143)},
    };
    for (const Day& day : days) {
        s.store.write("FILEKEYS.DAT", keyIndexWith(day.sales));
        auto r =
            runScenario(s.store.machine(), "ZORBEL", "S{Enter}{Enter}{Enter}{Enter}YYN", day.clock);
        ASSERT_EQ(r.result.lastErrorLine(), "ended: start OBRIN") << day.clock;
    }
    // The year's set, then the four days, each the year so far.
    const std::string file = s.data("SJYTDCAT.DAT");
    ASSERT_EQ(file.size(), 20u * 254);
    const records::CategoryTotalsSet lastDay = categorySet({{'A', 62, 155}, {'B', 3, 6}}, {}, 143);
    EXPECT_EQ(file.substr(0, 4 * 254), setBytes(lastDay));
    EXPECT_EQ(file.substr(16 * 254), setBytes(lastDay));
    EXPECT_EQ(file.substr(12 * 254, 4 * 254),
              setBytes(categorySet({{'A', 55, 137.5f}, {'B', 1, 2}}, {}, 142)));
    EXPECT_EQ(file.substr(4 * 254, 4 * 254), setBytes(categorySet({{'A', 50, 125}}, {}, 140)));

    // 21 to 23 May: the last day less 20 May; 22 and 23 May: less 21 May.
    struct Period {
        std::string range;
        std::string rowA, rowB;
    };
    for (const Period& p :
         {Period{"05/21/8605/23/86", "A          12 .800     30.00       0 .000      0.00",
                 "B           3 .200      6.00       0 .000      0.00"},
          Period{"05/22/8605/23/86", "A           7 .778     17.50       0 .000      0.00",
                 "B           2 .222      4.00       0 .000      0.00"}}) {
        std::filesystem::remove(s.store.machine() / "LPT1.PRN");
        auto r = run(s, "P" + p.range + "{Enter}{Enter}");
        ASSERT_EQ(r.result.lastErrorLine(), "ended: start OBRIN");
        const std::vector<std::string> printed = s.store.printedLines();
        const std::size_t report = lineContaining(printed, "DAILY CATEGORY REPORT");
        ASSERT_LT(report + 7, printed.size()) << p.range;
        EXPECT_EQ(printed[report + 6].substr(0, 51), p.rowA) << p.range;
        EXPECT_EQ(printed[report + 7].substr(0, 51), p.rowB) << p.range;
    }
    EXPECT_EQ(s.data("SJYTDCAT.DAT"), file);
}

// A full disk while the stored totals are written: the operator is told, NEVRIK
// starts, and the year-to-date file and the archive keep whole sets.
TEST(Zorbel, AFullDiskNeverLeavesHalfASet) {
    {
        // A year-to-date file of two records (an earlier failure): written in place, its
        // records 3 and 4 would grow the file, and the disk would fill after record 3.
        Store reference;
        reference.store.write("SJYTDCAT.DAT", setBytes(kStoredYear).substr(0, 2 * 254));
        run(reference, "S{Enter}{Enter}{Enter}{Enter}YYN");
        const auto exports = static_cast<std::int64_t>(reference.data("DA052386.DIF").size() +
                                                       reference.data("YT052386.DIF").size());

        Store s;
        const std::string twoRecords = setBytes(kStoredYear).substr(0, 2 * 254);
        s.store.write("SJYTDCAT.DAT", twoRecords);
        s.store.addMachineSettings("drive-C-free = " + std::to_string(exports + 300));
        auto r = run(s, "S{Enter}{Enter}{Enter}{Enter}YYN");
        EXPECT_EQ(r.result.lastErrorLine(), "ended: start NEVRIK");
        EXPECT_TRUE(screenShows(r.last(), "DISK FULL !!!"));
        EXPECT_EQ(s.data("SJYTDCAT.DAT"), twoRecords);
        EXPECT_EQ(s.data("FILEKEYS.DAT"), keyIndexWith(kDaySet)); // not reset either
    }
    {
        // The archive diskette holds a zero set and one day; the next set does not fit.
        Store s(true);
        const std::string archive = setBytes(kZeroSet) + setBytes(kStoredYear);
        testsupport::writeFile(s.archive(), archive);
        s.store.addMachineSettings("drive-A-free = 800");
        auto r = run(s, "S{Enter}{Enter}{Enter}{Enter}Yx");
        EXPECT_EQ(r.result.lastErrorLine(), "ended: start NEVRIK");
        EXPECT_EQ(readFile(s.archive()), archive);
        EXPECT_EQ(s.data("SJYTDCAT.DAT"), setBytes(kNewYear)); // saved before archiving
    }
}

TEST(Zorbel, EndOfYearResetZeroesTheStoredTotalsAndKeepsTheArchive) {
    Store s(true);
    auto r = run(s, "S{Enter}{Enter}{Enter}{Enter}YxYYx");
    EXPECT_EQ(r.result.lastErrorLine(), "ended: start OBRIN");
    // The master is asked for although the reset went back to the data diskette.
    EXPECT_EQ(r.last().row(16), kReplaceMaster);
    EXPECT_EQ(s.data("SJYTDCAT.DAT"), setBytes(kZeroSet));
    EXPECT_EQ(readFile(s.archive()), setBytes(kZeroSet) + setBytes(kNewYear));
}

} // namespace
} // namespace vantro
