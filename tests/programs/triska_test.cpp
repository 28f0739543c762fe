// TRISKA, the inventory global update program, run headless on small inventories.
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/pc/machine.h"
#include "records/control_record.h"
#include "records/inventory_record.h"
#include "suite/all_programs.h"
#include "suite/supervisor.h"
#include "support/in_process.h"
#include "support/scenario.h"
#include "support/test_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantro {
namespace {

using records::InventoryRecord;
using testsupport::recordFile;
using testsupport::TestStore;

// Every item starts with tax rate 7, month-to-date 3 units for 30 and year-to-date 10 units for
// 100, and serial remarks made from its number ("A100" gives "SN-A100"). Only number, description
// and cost vary, so the resets and tax replacements below start from known values.
InventoryRecord item(std::string number, std::string description, float cost) {
    InventoryRecord i;
    i.itemNumber = std::move(number);
    i.description = std::move(description);
    i.serialRemarks = "SN-" + i.itemNumber;
    i.unitCost = cost;
    i.taxRate = 7;
    i.mtdUnitsSold = 3;
    i.mtdSalesAmount = 30;
    i.ytdUnitsSold = 10;
    i.ytdSalesAmount = 100;
    return i;
}

using Inventory = std::vector<InventoryRecord>;

// Six items: unit costs of 12.50 but one of 12.499, prices A and C mostly 0, tax
// rates of 7 but two; a deleted item and item numbers outside the categories.
Inventory replacementItems() {
    // The cases name records by position, counting from 1: A100 is 1, B200 is 2, C300 is 3,
    // DELETED is 4, a500 is 5 and E600 is 6. Reordering this list changes which records every
    // expected Change touches.
    Inventory items{item("A100", "ANTENNA", 12.5f),         item("B200", "BATTERY", 12.499f),
                    item("C300", "CABLE", 12.5f),           item("DELETED", "OLD DRIVE", 12.5f),
                    item("a500", "lower case item", 12.5f), item("E600", "EARPHONES", 12.5f)};
    // B200 gets a nonzero price A and price C 1. A price A search for 0 then skips it, giving {1,
    // 3, 4, 5}, and a price C search for 1 finds only it.
    items[1].priceA = 4;
    items[1].priceC = 1;
    // C300 and E600 leave the tax rate 7 to four records, {1, 2, 4, 5}. A search for 5 matches
    // only record 6.
    items[2].taxRate = 8;
    items[5].taxRate = 5;
    items[5].priceA = 9;
    return items;
}

// Costs that depreciate to exact values; the deleted item keeps its cost.
Inventory depreciationItems() {
    // Between the two live items sits a deleted one that depreciation skips, so 10 % touches only
    // records 1 and 3 (20 to 18, 40 to 36). The report shows record numbers 1 and 3, and its
    // onhand column matches the high quantities 3 and 0.
    Inventory items{item("A1", "FIRST ITEM", 20), item("DELETED", "GONE", 20),
                    item("B2", "SECOND ITEM WITH A LONG NAME", 40)};
    items[0].highQuantity = 3;
    items[2].highQuantity = 0;
    return items;
}

// `count` items of cost 10 and high quantity 1; the numbers listed are deleted.
Inventory manyItems(int count, std::vector<int> deleted = {}) {
    // Item numbers run M1 to M`count`; the paging test counts printed lines starting with "M" as
    // detail lines.
    Inventory items;
    for (int n = 1; n <= count; ++n) {
        items.push_back(item("M" + std::to_string(n), "ITEM", 10));
        items.back().highQuantity = 1;
    }
    // The deleted numbers are 1-based positions and must lie within 1..count, since they index the
    // vector directly.
    for (int n : deleted)
        items[static_cast<std::size_t>(n - 1)].itemNumber = "DELETED";
    return items;
}

// The example of the record display: average cost 25, turnover 2, margin 37.5 %.
Inventory exampleItem() {
    // Quantity in stock 4, high quantity 6 and price C 8 against cost 5 feed the derived figures
    // of the record display, together with the year-to-date counters set by item().
    InventoryRecord i = item("X1", "EXAMPLE", 5);
    i.quantityInStock = 4;
    i.highQuantity = 6;
    i.priceC = 8;
    return {i};
}

// The inventory a run is expected to leave.
using Change = std::function<void(Inventory&)>;

// The Change sets the unit cost of the listed 1-based records in a copy of the starting inventory.
// Records not listed must come back from the run byte for byte.
Change costs(std::vector<int> records, float cost) {
    return [=](Inventory& items) {
        for (int n : records)
            items[static_cast<std::size_t>(n - 1)].unitCost = cost;
    };
}

// The member pointer picks the float field to set, such as &InventoryRecord::priceA. Tax rate is
// an int16_t, so it has its own helper.
Change field(std::vector<int> records, float InventoryRecord::*member, float value) {
    return [=](Inventory& items) {
        for (int n : records)
            items[static_cast<std::size_t>(n - 1)].*member = value;
    };
}

// Rates are whole numbers: entering 8.4 is expected to store 8, and 7.5 to store 8.
Change taxRates(std::vector<int> records, std::int16_t rate) {
    return [=](Inventory& items) {
        for (int n : records)
            items[static_cast<std::size_t>(n - 1)].taxRate = rate;
    };
}

// The default Change, for runs that end or escape before writing; the file must then equal the one
// made by makeStore.
void unchanged(Inventory&) {}

// Records 1 and 3 of depreciationItems lose 10 %: 20 becomes 18 and 40 becomes 36. Deleted record
// 2 keeps 20.
void depreciatedByTen(Inventory& items) {
    items[0].unitCost = 18;
    items[2].unitCost = 36;
}

// A key script written step by step; line ends in a script are not keys.
std::string keys(std::initializer_list<std::string_view> steps) {
    // Each step is followed by a line end, which the script does not treat as a key. Steps can
    // therefore be split freely, and a real Enter must be written as {Enter}.
    std::string script;
    for (std::string_view step : steps)
        script.append(step).append("\n");
    return script;
}

// A replacement over the whole record range.
std::string overAllRecords(std::string_view choice, std::string_view search,
                           std::string_view replacement) {
    // After the choice, search and replacement, the first Enter takes the default "I" (selected
    // items). The next two leave Start Item # and End Item # blank, which covers every record.
    return keys({choice, search, replacement, "{Enter}", "{Enter}", "{Enter}"});
}

std::string done(int count) {
    // The text row 16 shows when a function finishes; done(5) gives " 5  Entries Done ...".
    return " " + std::to_string(count) + "  Entries Done ...";
}

// Outcome when the key script runs out while TRISKA sits waiting, for instance back at its menu,
// rather than handing over or exiting.
const std::string kWaiting = "ended: waiting for a key in TRISKA";
// The largest value a 4-byte real of the record files holds.
const float kLargestReal = std::ldexp(2.0f - std::ldexp(1.0f, -23), 126);
// Row 16 shows this when a value does not fit its field, such as tax 99999 or end item 9999 on a
// six-record file; the question is then asked again.
const std::string kRangeExceeded = "RANGE EXCEEDED !!!";

struct Case {
    const char* name;
    std::function<Inventory()> inventory;
    // Script fed to the headless run; the Case runs from TRISKA's menu.
    std::string keys;
    // Row 16 at each pause: messages, and the count that ends every function.
    std::vector<std::string> row16AtPauses;
    // Applied to a copy of the starting inventory to give the file expected after the run.
    Change change = unchanged;
    // Expected run.outcome.line; "ended: start SOLVIK" means TRISKA handed over to another
    // program.
    std::string outcome = kWaiting;
    // Left empty, no settings are added; otherwise passed whole to addMachineSettings, as "printer
    // = absent".
    std::string machineSettings = {};
};

// Lets gtest print just the case name instead of the whole struct with its std::function members.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// clang-format off
const std::vector<Case>& cases() {
    // A search for 12.5 leaves B200's 12.499 and matches five records, the deleted one included,
    // since record ranges do not skip it. EndBeyondTheFile asks start 2, is refused end 9999, then
    // takes end 3, so only record 3 changes. Category B to D takes records 3 and 4, with
    // lower-case "b" read as B. Category A to Z leaves out "a500" as well as B200, whose price C
    // is not 0.
    static const std::vector<Case> table = {
        // Replacements over a record range.
        {"CostOverAllRecords", replacementItems, overAllRecords("1", "12.5{Enter}", "13{Enter}"),
         {done(5)}, costs({1, 3, 4, 5, 6}, 13)},
        {"EnterAtTheMenuReplacesCosts", replacementItems,
         overAllRecords("{Enter}", "12.5{Enter}", "13{Enter}"), {done(5)}, costs({1, 3, 4, 5, 6}, 13)},
        {"EnterAtTheSearchMeansZero", replacementItems, overAllRecords("{F2}", "{Enter}", "5{Enter}"),
         {done(4)}, field({1, 3, 4, 5}, &InventoryRecord::priceA, 5)},
        {"TaxSevenToEightPointFour", replacementItems, overAllRecords("{F5}", "7{Enter}", "8.4{Enter}"),
         {done(4)}, taxRates({1, 2, 4, 5}, 8)},
        // 99999 does not fit a tax rate and is asked again; 7.5 rounds away from zero.
        {"TaxReplacementAskedAgainThenHalfRoundsUp", replacementItems,
         overAllRecords("{F5}", "5{Enter}", "99999{Enter}7.5{Enter}"), {kRangeExceeded, done(1)},
         taxRates({6}, 8)},
        {"TaxSearchOfSevenPointFiveMatchesNothing", replacementItems,
         overAllRecords("{F5}", "7.5{Enter}", "9{Enter}"), {done(0)}},
        {"PriceCZeroIsNotMatchedByOne", replacementItems, overAllRecords("{F4}", "1{Enter}", "7{Enter}"),
         {done(1)}, field({2}, &InventoryRecord::priceC, 7)},
        {"EndBeyondTheFileIsAskedAgain", replacementItems,
         keys({"1", "12.5{Enter}", "13{Enter}", "I", "2{Enter}", "9999", "3{Enter}"}),
         {kRangeExceeded, done(1)}, costs({3}, 13)},
        {"StartBeyondTheEndHandlesNothing", replacementItems,
         keys({"1", "12.5{Enter}", "13{Enter}", "{Enter}", "300{Enter}", "{Enter}"}), {done(0)}},

        // Category ranges: B to D takes the deleted item, never "a" or "E".
        {"CategoriesBToD", replacementItems,
         keys({"{F4}", "{Enter}", "2{Enter}", "C", "b", "D"}), {done(2)},
         field({3, 4}, &InventoryRecord::priceC, 2)},
        {"CategoriesEnterAloneIsAToZ", replacementItems,
         keys({"{F4}", "{Enter}", "2{Enter}", "C", "{Enter}", "{Enter}"}), {done(4)},
         field({1, 3, 4, 6}, &InventoryRecord::priceC, 2)},
        {"EscapeAtStartCategoryThenItems", replacementItems,
         keys({"{F4}", "{Enter}", "2{Enter}", "C", "{Esc}", "I", "{Enter}", "{Enter}"}), {done(5)},
         field({1, 3, 4, 5, 6}, &InventoryRecord::priceC, 2)},
        {"EscapeWalksBackToTheMenu", replacementItems,
         keys({"1", "12.5{Enter}", "13{Enter}", "C", "{Esc}", "{Esc}", "{Esc}", "{Esc}", "6"}),
         {done(6)},
         [](Inventory& items) { for (auto& i : items) { i.mtdUnitsSold = 0; i.mtdSalesAmount = 0; } }},

        // Period resets: every record, the deleted one too.
        {"MonthEndReset", replacementItems, "{F6}", {done(6)},
         [](Inventory& items) { for (auto& i : items) { i.mtdUnitsSold = 0; i.mtdSalesAmount = 0; } }},
        {"YearEndReset", replacementItems, "7", {done(6)},
         [](Inventory& items) { for (auto& i : items) { i.ytdUnitsSold = 0; i.ytdSalesAmount = 0; } }},
        {"EmptyInventory", [] { return Inventory{}; }, "6", {done(0)}},
        {"EscapeAtTheMenu", replacementItems, "{Esc}", {}, unchanged, "ended: start SOLVIK"},
        {"F9ReturnsToTheInventoryMenu", replacementItems, "9", {}, unchanged, "ended: start SOLVIK"},
        // Rewriting records takes no new space on a full disk.
        {"FullDiskStillReplaces", replacementItems, overAllRecords("1", "12.5{Enter}", "13{Enter}"),
         {done(5)}, costs({1, 3, 4, 5, 6}, 13), kWaiting, "drive-C-free = 0"},

        // Depreciation.
        {"DepreciateByTen", depreciationItems, "8" "10{Enter}", {done(2)}, depreciatedByTen},
        {"DepreciateAsksUntilAboveZero", depreciationItems, "8" "0{Enter}{Enter}.{Enter}12.5{Enter}",
         {done(2)}, [](Inventory& items) { items[0].unitCost = 17.5f; items[2].unitCost = 35; }},
        {"DepreciateEscapeChangesNothing", depreciationItems, "8{Esc}", {}},
        // A cost beyond the 4-byte range shows "Overflow" and is stored as the largest.
        {"DepreciationOverflowStoresTheLargestCost",
         [] { return Inventory{item("H1", "HUGE", 1e36f)}; }, "8" "99999{Enter}", {done(1)},
         [](Inventory& items) { items[0].unitCost = -kLargestReal; }},
        {"DepreciateBy150", depreciationItems, "8" "150{Enter}", {done(2)},
         [](Inventory& items) { items[0].unitCost = -10; items[2].unitCost = -20; }},
        // Without a printer the depreciation goes on when Ignore is chosen; Abort leaves.
        {"NoPrinterIgnored", depreciationItems, "8" "10{Enter}" "I", {done(2)}, depreciatedByTen,
         kWaiting, "printer = absent"},
        {"PrinterNotReadyAborted", depreciationItems, "8" "10{Enter}" "a", {}, unchanged,
         "ended: start OBRIN", "printer = not-ready"},
        {"PrinterNotReadyRetriedThenIgnored", depreciationItems, "8" "10{Enter}" "RX", {done(2)},
         depreciatedByTen, kWaiting, "printer = not-ready"},
        // This program does not ask on a printer timeout: it ends before any change.
        {"PrinterTimeoutEndsTheProgram", depreciationItems, "8" "10{Enter}", {}, unchanged,
         "ended: exit", "printer = timeout"},
    };
    // Depreciation traces: 12.5 % leaves 17.5 and 35. 150 % gives 20 − 30 = −10 and 40 − 60 = −20.
    // 99999 % of 1e36 gives about −1e39, which is stored as −kLargestReal.
    return table;
}
// clang-format on

std::unique_ptr<TestStore> makeStore(const Inventory& items, std::string_view machineSettings) {
    // Record n of INVENTRY.DAT is items[n − 1], encoded in order, which matches the 1-based
    // numbers in the Changes.
    auto store = std::make_unique<TestStore>();
    store->write("INVENTRY.DAT", recordFile(items, records::encodeInventoryRecord));
    // An empty string adds no settings, so cases without printer or disk settings use the store as
    // built.
    if (!machineSettings.empty()) store->addMachineSettings(machineSettings);
    return store;
}

class TriskaCase : public ::testing::TestWithParam<Case> {};

TEST_P(TriskaCase, Runs) {
    const Case& c = GetParam();
    // Built once, so the store's file and the expected file start from the same records.
    const Inventory before = c.inventory();
    auto store = makeStore(before, c.machineSettings);
    auto run = testsupport::runHeadlessInProcess(store->machine(), "TRISKA", c.keys);

    EXPECT_EQ(run.outcome.line, c.outcome);
    std::vector<std::string> row16;
    // Index 15 is screen row 16. at() throws if a paused screen has fewer rows.
    for (const auto& rows : run.pauses)
        row16.push_back(rows.at(15));
    EXPECT_EQ(row16, c.row16AtPauses);

    // The whole file is compared, so a change to any field or record outside the Change fails the
    // case.
    Inventory expected = before;
    c.change(expected);
    EXPECT_EQ(store->read("INVENTRY.DAT"), recordFile(expected, records::encodeInventoryRecord));
}

// Case names become test names, so they must be unique and consist of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Triska, TriskaCase, ::testing::ValuesIn(cases()),
                         [](const auto& p) { return std::string(p.param.name); });

// A screen or printer row: each text at its column, blanks between.
std::string row(std::initializer_list<std::pair<int, std::string_view>> parts) {
    // Columns are 1-based: resize pads with blanks up to column − 1. Resize also cuts text longer
    // than that, so each column must lie past the end of the text before it.
    std::string text;
    for (const auto& [column, part] : parts) {
        // For example, "AB" at column 1 then "C" at column 5 gives "AB  C".
        text.resize(static_cast<std::size_t>(column - 1), ' ');
        text += part;
    }
    return text;
}

std::string code(std::int16_t value) {
    // Keeps only the low 8 bits as one character: 65 and 321 both give "A".
    return std::string(1, static_cast<char>(static_cast<std::uint8_t>(value)));
}

TEST(TriskaReport, HeadingDetailLinesAndTotal) {
    auto store = makeStore(depreciationItems(), {});
    // Printer codes, store name and address lines come from the store's control record, so the
    // expected report follows whatever TestStore writes there.
    const records::ControlRecord control = store->control();
    const std::string leadIn = code(control.printerLeadIn);
    auto run = testsupport::runHeadlessInProcess(store->machine(), "TRISKA",
                                                 "8"
                                                 "10{Enter}");
    ASSERT_EQ(run.outcome.line, kWaiting);

    // Each detail line shows the record number, a description cut to fit, and cost, onhand and
    // value before and after. A1 gives 20.00 × 3 = 60.00, then 18.00 × 3 = 54.00; B2 has onhand 0,
    // so both its values are 0.00. The total line sums these to 60.00 and 54.00.
    const std::vector<std::string> expected{
        row({{1, leadIn + code(control.condensedOff) + leadIn + code(control.enlargedOn)},
             {13, " " + records::decodeStoreName(control)}}),
        leadIn + code(control.enlargedOff),
        "Page 1 ",
        row({{28, control.addressLine1}, {70, "11-30-2026"}}),
        row({{33, control.addressLine2}}),
        row({{30, control.addressLine3}}),
        row({{1, leadIn + code(control.condensedOn)}, {51, "INVENTORY DEPPRECIATION REPORT"}}),
        " ",
        "STOCK/ITEM #        DESCRIPTION                  COST ONHAND VALUE    COST ONHAND VALUE",
        std::string(87, '-'),
        row({{1, "A1"},
             {15, "/   1 FIRST ITEM"},
             {47, "  20.00    3   60.00   18.00    3   54.00"}}),
        row({{1, "B2"},
             {15, "/   3 SECOND ITEM WITH A LONG"},
             {47, "  40.00    0    0.00   36.00    0    0.00"}}),
        "",
        row({{1, "DEPPRECIATED BY % 10"}, {54, "$       60.00"}, {75, "$       54.00"}}),
        "\f",
        leadIn + code(control.condensedOff),
    };
    // The comparison covers the closing form feed and condensed-off code as well.
    EXPECT_EQ(store->printedLines(), expected);
}

// 12.5 % leaves A1 at 17.50 × 3 = 52.50, and the total line keeps the ".5" of the percentage.
TEST(TriskaReport, TotalLineShowsTheFractionalPercentage) {
    auto store = makeStore(depreciationItems(), {});
    testsupport::runHeadlessInProcess(store->machine(), "TRISKA",
                                      "8"
                                      "12.5{Enter}");
    const auto lines = store->printedLines();
    // The total stands three lines from the end, before the blank line... the form feed and the
    // condensed-off line shown in the report above; this guard keeps the index in range.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3],
              row({{1, "DEPPRECIATED BY % 12.5"}, {54, "$       60.00"}, {75, "$       52.50"}}));
}

// Detail lines per page, and where the total line stands: 53 lines make a page.
struct PagingCase {
    // Used as the gtest parameter name.
    const char* name;
    Inventory items;
    // Expected detail lines under each "Page" heading, in page order.
    std::vector<int> detailLinesPerPage;
    // Expected row 16 at the last pause.
    std::string count;
};

void PrintTo(const PagingCase& c, std::ostream* out) {
    *out << c.name;
}

class TriskaPaging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(TriskaPaging, FiftyThreeLinesAPage) {
    const PagingCase& c = GetParam();
    auto store = makeStore(c.items, {});
    auto run = testsupport::runHeadlessInProcess(store->machine(), "TRISKA",
                                                 "8"
                                                 "10{Enter}");
    // The count is read from the last pause, so at least one pause is needed.
    ASSERT_FALSE(run.pauses.empty());
    EXPECT_EQ(run.pauses.back().at(15), c.count);

    std::vector<int> perPage;
    int pagesWithTotal = 0;
    // A "Page" heading must carry the next page number and opens a new count. Lines starting with
    // "M" are detail lines. The total line records how many pages had begun, so it must fall on
    // the last page.
    for (const std::string& line : store->printedLines()) {
        if (line.starts_with("Page ")) {
            EXPECT_EQ(line, "Page " + std::to_string(perPage.size() + 1) + " ");
            perPage.push_back(0);
        } else if (line.starts_with("M")) {
            ASSERT_FALSE(perPage.empty());
            ++perPage.back();
        } else if (line.starts_with("DEPPRECIATED BY %")) {
            pagesWithTotal = static_cast<int>(perPage.size());
        }
    }
    EXPECT_EQ(perPage, c.detailLinesPerPage);
    // Holds even when the last page has no detail lines: the total alone then fills it.
    EXPECT_EQ(pagesWithTotal, static_cast<int>(c.detailLinesPerPage.size()));
}

// 60 items less 2 deleted gives 58, split 53 and 5. Exactly 53 fill the first page, and the total
// goes to a second page with no detail lines.
INSTANTIATE_TEST_SUITE_P(
    Triska, TriskaPaging,
    ::testing::Values(PagingCase{"SixtyWithTwoDeleted", manyItems(60, {7, 40}), {53, 5}, done(58)},
                      PagingCase{"ExactlyFiftyThree", manyItems(53), {53, 0}, done(53)}),
    [](const auto& p) { return std::string(p.param.name); });

// The record display as the last record stands at the count of entries done.
TEST(TriskaDisplay, DerivedFigures) {
    // Cost 2 with price C 0 and no stock or high quantity set; the display counts price and
    // quantities as 1, but the record is not changed by that.
    InventoryRecord noPrice = item("Z9", "NO PRICE C", 2);
    const std::vector<std::pair<Inventory, std::vector<std::string>>> cases{
        {exampleItem(),
         {row({{1, "# On Order/ Turn Over %/ Margin %"},
               {38, "    0"},
               {48, "  2.00%"},
               {57, " 37.50%"}}),
          row({{1, "Tax Rate/ Gross Margin"}, {38, "    7"}, {48, "  1.20%"}}),
          row({{1, "Unit Cost/ High Qty/ Avg Cost"},
               {39, "   5.00"},
               {47, "    6"},
               {56, "  25.00"}}),
          row({{1, "Retail Price C/ Avg Retail/ Margin $"},
               {39, "   8.00"},
               {47, "  40.00"},
               {56, "  30.00"}})}},
        // Price C 0 and no quantities: both count as 1 on the screen only.
        {{noPrice},
         {row({{1, "# On Order/ Turn Over %/ Margin %"},
               {38, "    0"},
               {48, " 20.00%"},
               {57, "100.00%"}}),
          row({{1, "Tax Rate/ Gross Margin"}, {38, "    7"}, {48, "-10.00%"}}),
          row({{1, "Unit Cost/ High Qty/ Avg Cost"},
               {39, "   2.00"},
               {47, "    0"},
               {56, "   1.00"}}),
          row({{1, "Retail Price C/ Avg Retail/ Margin $"},
               {39, "   1.00"},
               {47, "   0.00"},
               {56, " -10.00"}})}},
    };
    // Each case runs function 6 on a one-record file and reads the single pause, at which the
    // display shows that record and done(1).
    for (const auto& [items, rows] : cases) {
        auto store = makeStore(items, {});
        auto run = testsupport::runHeadlessInProcess(store->machine(), "TRISKA", "6");
        ASSERT_EQ(run.pauses.size(), 1u);
        const auto& screen = run.pauses.front();
        // Row 2 shows the item number at column 39 and the record number after it.
        EXPECT_EQ(screen.at(1),
                  row({{1, "Stock/Item Number"}, {39, items[0].itemNumber}, {54, "/   1"}}));
        EXPECT_EQ(
            std::vector<std::string>({screen.at(4), screen.at(5), screen.at(6), screen.at(9)}),
            rows);
        EXPECT_EQ(screen.at(15), done(1));
    }
}

// A figure too large for its field runs on after a "%"; the next record's shorter
// figure leaves nothing of it behind.
TEST(TriskaDisplay, AShorterFigureLeavesNothingOfALongerOne) {
    // A year-to-date figure of 30000 units at cost 1000 gives a turnover figure too long for its
    // field. The example item then redraws row 5, which must equal its own row exactly, with
    // nothing left after "37.50%".
    InventoryRecord fastSeller = item("F1", "FAST SELLER", 1000);
    fastSeller.ytdUnitsSold = 30000;
    Inventory items{fastSeller, exampleItem().front()};
    auto store = makeStore(items, {});
    auto run = testsupport::runHeadlessInProcess(store->machine(), "TRISKA", "6");
    ASSERT_EQ(run.pauses.size(), 1u);
    EXPECT_EQ(run.pauses.front().at(4), row({{1, "# On Order/ Turn Over %/ Margin %"},
                                             {38, "    0"},
                                             {48, "  2.00%"},
                                             {57, " 37.50%"}}));
}

} // namespace
} // namespace vantro

namespace vantro {
namespace {

// Screens at the questions, snapshot by snapshot.
struct ScreenRow {
    int snap; // from 1; 0 is the screen at the end
    // Screen row, numbered as in the cases (1 is the title); passed as is to the snapshot.
    int row;
    std::string text;
};

struct ScreenCase {
    const char* name;
    std::string keys;
    std::string outcome;
    std::vector<ScreenRow> rows;
    // Empty adds nothing; "printer = absent" makes the depreciation question end at the printer
    // prompt.
    std::string machineSettings = {};
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name;
}

// Row 1 of the menu and of every TRISKA screen drawn from it.
const std::string kTitle = "  I N V E N T O R Y  G L O B A L  S E A R C H  &  R E P L A C E";
// Row 15 once both the search and the replacement are answered.
const std::string kSearched = "Search for (%$) 12.5                     Replace with (%$) 13";

// clang-format off
const std::vector<ScreenCase>& screenCases() {
    // ReplacementQuestions takes a snapshot after each answer: the search, the replacement, the
    // items-or-category question with default I, Start Item #, then End Item #. Two Escapes return
    // to that question, C picks categories, and the last two snapshots show the defaults A and Z.
    static const std::vector<ScreenCase> table = {
        {"Menu", "{Snap}", kWaiting,
         {{1, 1, kTitle},
          {1, 2, std::string(64, '_')},
          {1, 4, "               F1. Unit Cost Figures"},
          {1, 11, "               F8. Deppreciate Inventory"},
          {1, 12, "               F9. Return to Inventory Menu"},
          {1, 16, "               Selection ?"}}},
        {"ReplacementQuestions",
         "1{Snap}12.5{Enter}{Snap}13{Enter}{Snap}{Enter}{Snap}{Enter}{Snap}{Esc}{Esc}C{Snap}{Enter}{Snap}",
         kWaiting,
         {{1, 2, ""},
          {1, 15, "Search for (%$) _____"},
          {2, 15, "Search for (%$) 12.5                     Replace with (%$) _____"},
          {3, 15, kSearched},
          {3, 16, "Change entire (C)ategory or selected (I)tems I"},
          {4, 16, "Start Item # ___"},
          {5, 16, "Start Item #                                     End Item # ___"},
          {6, 16, "Start Category A"},
          {7, 16, "Start Category                           End Category Z"}}},
        {"F9DrawsTheLabelsFirst", "9", "ended: start SOLVIK",
         {{0, 2, "Stock/Item Number"}, {0, 14, "YTD Units/$ Sold"}, {0, 16, ""}}},
        {"DepreciationQuestionAndNoPrinter", "8{Snap}10{Enter}{Snap}I", kWaiting,
         {{1, 13, "MTD Units/$ Sold"},
          {1, 15, "Reduce by % (99.99-00.01) ____"},
          {2, 23, "Printer Not available"},
          {2, 24, "Abort, Retry or Ignore"}},
         "printer = absent"},
        // After a function the menu stands on a cleared screen.
        {"MenuAfterAFunction", "6", kWaiting,
         {{0, 4, "               F1. Unit Cost Figures"}, {0, 13, ""}, {0, 14, ""}}},
    };
    return table;
}
// clang-format on

class TriskaScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(TriskaScreen, Shows) {
    const ScreenCase& c = GetParam();
    auto store = makeStore(replacementItems(), c.machineSettings);
    // runScenario keeps a snapshot at each {Snap} and one at the end, which runHeadlessInProcess
    // does not give.
    auto run = testsupport::runScenario(store->machine(), "TRISKA", c.keys);
    EXPECT_EQ(run.result.lastErrorLine(), c.outcome);
    ASSERT_FALSE(run.snapshots.empty());
    for (const ScreenRow& r : c.rows) {
        // Snap 0 means the last snapshot, the one taken at the end; other snaps count from 1,
        // hence index − 1.
        const std::size_t index =
            r.snap == 0 ? run.snapshots.size() : static_cast<std::size_t>(r.snap);
        // Stops a case that names more snapshots than the run took before it indexes out of range.
        ASSERT_LE(index, run.snapshots.size()) << "snap " << r.snap;
        EXPECT_EQ(run.snapshots[index - 1].row(r.row), r.text)
            << "snap " << r.snap << " row " << r.row;
    }
}

INSTANTIATE_TEST_SUITE_P(Triska, TriskaScreen, ::testing::ValuesIn(screenCases()),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace vantro

namespace vantro {
namespace {

// The headless backend, opening drive B's door after a number of screen changes: the
// drive stops being ready in the middle of a run.
class FailingDriveBackend : public platform::HeadlessBackend {
  public:
    // Each screen change counts changesBefore down. With 0 the first decrement gives −1, so zero
    // is never reached and the drive stays ready.
    FailingDriveBackend(std::string_view keys, int changesBefore)
        : HeadlessBackend(platform::parseKeyScript(keys), nullptr, false),
          changesLeft_(changesBefore) {}

    // Must be called before the run starts. If the countdown reaches zero while disk_ is still
    // null, the failure is skipped and never retried.
    void watch(platform::Disk& disk) { disk_ = &disk; }
    void screenChanged() override {
        ++changes_;
        // The drive goes not ready on exactly the changesBefore-th screen change.
        if (--changesLeft_ == 0 && disk_) disk_->setDriveState('B', platform::DriveState::NotReady);
    }
    // Total screen changes, used by the test to spread its failure points over a full run.
    int changes() const { return changes_; }

  private:
    platform::Disk* disk_ = nullptr;
    int changesLeft_;
    int changes_ = 0;
};

struct InterruptedRun {
    // Outcome line as reported by the supervisor.
    std::string outcome;
    // File contents read back from drive B after the run.
    std::string inventory;
    int screenChanges = 0;
};

// Depreciates the inventory on drive B, which goes away after `changesBefore` screen
// changes (never when 0).
InterruptedRun depreciateOnFailingDrive(const Inventory& items, int changesBefore) {
    TestStore store;
    records::ControlRecord control = store.control();
    // The control record sends TRISKA to drive B, the drive the backend can make fail.
    control.inventoryDrive = 'B';
    store.setControl(control);
    const std::filesystem::path file = store.onDrive('B', "INVENTRY.DAT");
    // Written straight to drive B's path before the machine exists.
    std::ofstream(file, std::ios::binary) << recordFile(items, records::encodeInventoryRecord);

    // Built once on the first call and shared by every later run.
    static const suite::ProgramRegistry registry = [] {
        suite::ProgramRegistry r;
        suite::registerAllPrograms(r);
        return r;
    }();
    FailingDriveBackend backend("8"
                                "10{Enter}",
                                changesBefore);
    InterruptedRun run;
    {
        // The machine lives in this block only and is gone before the file is read back. The clock
        // is fixed, so every run sees the same time.
        platform::Machine machine(store.machine(), platform::loadMachineConfig(store.machine()),
                                  backend, platform::Clock(store.machine(), "11-30-2026 18:00:00"));
        // Watching starts before the supervisor runs, so even the first screen change can take the
        // drive away.
        backend.watch(machine.disk);
        suite::Supervisor supervisor(machine, registry, true);
        run.outcome = supervisor.run("TRISKA").line;
        backend.finish();
    }
    run.inventory = testsupport::readFile(file);
    run.screenChanges = backend.changes();
    return run;
}

// Wherever the drive goes away, every record is either as it was or depreciated whole.
TEST(TriskaInterrupted, EveryRecordOldOrNew) {
    // Eight items with record 3 deleted. A full 10 % run takes each live cost from 10 to 9.
    const Inventory before = manyItems(8, {3});
    Inventory after = before;
    for (auto& i : after)
        if (!records::isDeleted(i)) i.unitCost = 9;
    const std::string oldFile = recordFile(before, records::encodeInventoryRecord);
    const std::string newFile = recordFile(after, records::encodeInventoryRecord);

    // With 0 the drive never fails. This run fixes the expected new file and the number of screen
    // changes available.
    const InterruptedRun whole = depreciateOnFailingDrive(before, 0);
    ASSERT_EQ(whole.inventory, newFile);
    bool sawAMix = false;
    // A dozen points spread over the run.
    const int step = std::max(1, whole.screenChanges / 12);
    for (int changes = 1; changes < whole.screenChanges; changes += step) {
        const InterruptedRun run = depreciateOnFailingDrive(before, changes);
        ASSERT_EQ(run.inventory.size(), oldFile.size()) << "after " << changes << " changes";
        int changed = 0;
        for (std::size_t n = 1; n <= before.size(); ++n) {
            // The file is split into 106-byte records, numbered from 1.
            const std::string now =
                testsupport::recordBytes(run.inventory, 106, static_cast<std::int64_t>(n));
            const std::string was =
                testsupport::recordBytes(oldFile, 106, static_cast<std::int64_t>(n));
            const std::string done =
                testsupport::recordBytes(newFile, 106, static_cast<std::int64_t>(n));
            EXPECT_TRUE(now == was || now == done) << "record " << n << " after " << changes;
            changed += now != was ? 1 : 0;
        }
        // Between one and six changed records means the run stopped partway, since seven live
        // records change in a full run. Such a run must report "ended: exit".
        if (changed > 0 && changed < 7) {
            sawAMix = true;
            EXPECT_EQ(run.outcome, "ended: exit") << "after " << changes << " changes";
        }
    }
    // Requires at least one point that actually stopped partway. Without it, runs that changed all
    // records or none would never check the outcome.
    EXPECT_TRUE(sawAMix);
}

} // namespace
} // namespace vantro
