// The pieces of the end-of-day reports that the headless runs do not reach in every
// case: the spreadsheet value lines, the rate entry and the choice of archived sets.
#include "end_of_day_reports/dif_export.h"
#include "end_of_day_reports/income_statement.h"
#include "end_of_day_reports/line_entry.h"
#include "end_of_day_reports/working_totals.h"
#include "support/machine_harness.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vantro::end_of_day_reports {
namespace {

TEST(ZorbelExport, ValueLinesAreNumericValuesOfTheDifFormat) {
    const std::vector<std::pair<float, std::string>> cases = {
        {12, "0, 12"}, {-4.5f, "0,-4.5"},        {0.5f, "0, .5"},
        {0, "0, 0"},   {1234.56f, "0, 1234.56"}, {1.0e9f, "0, 1E+09"}};
    for (const auto& [value, line] : cases)
        EXPECT_EQ(difValueLine(value), line) << value;
    EXPECT_EQ(exportFileName("YTD", "12-31-1999"), "YT123199.DIF");
}

TEST(ZorbelRates, OnlyWholeNumbersAreTaken) {
    const std::vector<std::pair<std::string, std::optional<float>>> cases = {
        {"", 0.0f},
        {"   ", 0.0f},
        {".035", 0.035f},
        {" .03 ", 0.03f},
        {"3", 3.0f},
        {"-.5", -0.5f},
        {"+2.", 2.0f},
        {"35E-3", 0.035f},
        {"3.5d-2", 0.035f},
        {"abc", std::nullopt},
        {".03x", std::nullopt},
        {"1.2.3", std::nullopt},
        {".", std::nullopt},
        {"3%", std::nullopt},
        {"1E", std::nullopt},
        {"- 3", std::nullopt},
        {"1E39", std::nullopt}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(typedNumber(text), value) << text;
}

TEST(ZorbelIncome, StatementFiguresOfTheExampleDay) {
    JournalTotals t;
    t.cash = 100;
    t.masterCharge = 50;
    t.visa = 25;
    t.cheque = 10;
    t.tax = 7;
    t.charge = -30; // payments on account beyond the charges raise the net income
    const IncomeFigures f = incomeFigures(t, 0.03f, 0.04f);
    EXPECT_DOUBLE_EQ(f.grossIncome, 192);
    EXPECT_DOUBLE_EQ(f.afterExpense, 215);
    EXPECT_FLOAT_EQ(f.serviceCharge, 2.75f);
    EXPECT_NEAR(f.netIncome, 212.25, 1e-9);
}

// Remembers whether a text was ever on the screen, also when it has scrolled away since.
struct SeenOnScreen : platform::ScreenObserver {
    explicit SeenOnScreen(std::string t) : text(std::move(t)) {}
    void screenChanged() override {
        for (int r = 1; r <= platform::Screen::kRows && !seen; ++r) {
            std::string row;
            for (int c = 1; c <= platform::Screen::kColumns; ++c)
                row += static_cast<char>(screen->cell(r, c).character);
            seen = row.find(text) != std::string::npos;
        }
    }
    std::string text;
    platform::Screen* screen = nullptr;
    bool seen = false;
};

// The statement's range line is part of its printed heading: the screen shows it only
// when the printer took the title, not after the printer was ignored.
TEST(ZorbelIncome, TheRangeLineGoesWithThePrintedTitle) {
    struct Case {
        const char* name;
        bool printer;
        std::string machineConf;
        std::string keys;
        bool rangeShown;
    };
    const std::string rates = ".03{Enter}.04{Enter}";
    const std::vector<Case> cases = {
        {"printed", true, "", rates, true},
        {"printer ignored", true, "printer = absent", rates + "I", false},
        {"screen only", false, "", rates, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeenOnScreen range("Summary From 05/01/86 To 05/23/86" + std::string(27, ' ') + "Page 2");
        testsupport::MachineHarness pc(c.keys, c.machineConf);
        const std::string outcome = pc.run([&](platform::Machine& m) {
            common::Frame frame(m, common::reportsVariant());
            frame.startUp();
            m.screen.clear();
            range.screen = &m.screen;
            m.screen.setObserver(&range);
            ReportRun run(frame);
            run.outputToPrinter = c.printer;
            run.rangeHeading = "From 05/01/86 To 05/23/86";
            run.pageNumber = 2;
            printIncomeStatement(run);
        });
        EXPECT_EQ(outcome, "returned");
        EXPECT_EQ(range.seen, c.rangeShown);
        EXPECT_EQ(pc.row(2), "                       I N C O M E  S T A T E M E N T");
    }
}

// Dates of the archived sets in the order saved: the zero set, then one per day.
TEST(ZorbelPeriod, TheLastDayLessTheDayBeforeTheFirst) {
    struct Case {
        std::vector<std::int16_t> dates;
        int from, to;
        std::optional<std::size_t> later, earlier;
    };
    const std::vector<Case> cases = {
        {{0, 140, 141, 143}, 141, 143, 3, 1},
        {{0, 140, 141, 143}, 142, 142, 2, 2}, // nothing saved on day 142: 141 less 141
        {{0, 140, 141, 143}, 1, 140, 1, 0},
        {{0, 140, 141, 143}, 2, 1, 0, 0}, // backwards: the zero set less itself
        {{0}, 1, 365, 0, 0},
        {{}, 1, 365, std::nullopt, std::nullopt},
        // The same day saved twice: the later save counts.
        {{0, 140, 141, 141}, 141, 141, 3, 1},
        // Last year's days before this year's: only sets before the chosen one count.
        {{0, 300, 365, 1, 2, 3}, 2, 3, 5, 3},
    };
    for (const Case& c : cases) {
        const PeriodSets chosen = choosePeriodSets(c.dates, c.from, c.to);
        EXPECT_EQ(chosen.later, c.later) << c.from << "-" << c.to;
        EXPECT_EQ(chosen.earlier, c.earlier) << c.from << "-" << c.to;
    }
}

TEST(ZorbelCounts, ColumnTotalsAreWideAndNeverZero) {
    records::PriceGroupTotals group{};
    EXPECT_EQ(countTotals(group).rentals, 1);
    for (int c = 1; c <= kCategories; ++c)
        group[rentalCountIndex(c)] = 30000;
    group[salesCountIndex(2)] = 2.5f;
    const CountTotals totals = countTotals(group);
    EXPECT_EQ(totals.rentals, 26 * 30000);
    EXPECT_EQ(totals.sales, 3);
    EXPECT_FLOAT_EQ(share(3, 12), 0.25f);
}

} // namespace
} // namespace vantro::end_of_day_reports
