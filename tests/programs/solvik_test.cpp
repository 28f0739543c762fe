// SOLVIK, the inventory menu, run headless on a small store: the record and index
// bytes each function writes, its refusals, its report and its hand-overs.
#include "records/control_record.h"
#include "records/index_builder.h"
#include "records/inventory_record.h"
#include "records/key_index.h"
#include "records/memory_record_io.h"
#include "records/sales_item_record.h"
#include "support/case_name.h"
#include "support/key_steps.h"
#include "support/scenario.h"
#include "support/test_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace vantro {
namespace {

using records::InventoryRecord;
using records::KeySection;
using testsupport::asBytes;
using testsupport::enters;
using testsupport::keys;
using testsupport::recordBytes;
using testsupport::recordFile;
using testsupport::SnapRow;
using testsupport::TestStore;
using testsupport::toBytes;
using testsupport::toString;

// Record n of the inventory starts at (n - 1) times this length; the edits and offsets below rely
// on it.
constexpr std::size_t kItemLength = records::kInventoryRecordLength;
// The index file is a run of blocks of this length; applySlot finds head blocks with it.
constexpr std::size_t kBlockLength = records::kKeyBlockLength;

// Builds an item with fixed figures besides the ones passed; on order 5, re-order quantity 10 and
// vendor 77 reappear in every re-order report line below.
InventoryRecord item(std::string number, std::string description, std::int16_t stock,
                     std::int16_t reorderPoint, std::int16_t taxRate) {
    InventoryRecord i;
    i.itemNumber = std::move(number);
    i.description = std::move(description);
    i.quantityInStock = stock;
    i.serialRemarks = "SN-" + i.itemNumber;
    i.taxRate = taxRate;
    i.quantityOnOrder = 5;
    i.reorderPoint = reorderPoint;
    i.mtdUnitsSold = 1;
    i.reorderQuantity = 10;
    i.ytdUnitsSold = 4;
    i.unitCost = 9.5f;
    i.highQuantity = 4;
    i.priceA = 3;
    i.priceB = 2.5f;
    i.priceC = 20;
    i.dollarUnit = 1;
    i.vendorNumber = 77;
    i.mtdSalesAmount = 3;
    i.ytdSalesAmount = 12;
    return i;
}

// Six items: a deleted one, one whose item number and description start in lower case
// (filed under A), one rented out (5), and "A10" after "A100" in the A chain. Item 2's
// price C holds bytes no number gives, which only a write of that field may change.
std::string inventory() {
    // Records are written in this order, so ALIEN is record 1 and A10 is record 6.
    std::string file = recordFile(
        std::vector<InventoryRecord>{item("A100", "ALIEN", 2, 3, 7), item("B200", "BATMAN", 10, 2, 7),
                                     item("DELETED1", "OLD ONE", 0, 5, 7),
                                     item("a400", "apple pie", 0, 0, 7),
                                     item("C500", "CASABLANCA", 1, 1, 8),
                                     item("A10", "ALIENS", 5, 1, 5)},
        records::encodeInventoryRecord);
    // Offset 86 of record 2; these four bytes are what the store check reports as record 2's
    // unusual priceC in the scenario test.
    file.replace(kItemLength + 86, 4, std::string("\x12\x34\x56\x00", 4));
    return file;
}

// A due month of 0 leaves the whole expiry date zero, as for the sale of item 2.
records::SalesItemRecord sale(char status, int item, int dueMonth) {
    records::SalesItemRecord s;
    s.status = status;
    s.itemRecordNumber = static_cast<std::int16_t>(item);
    s.customerNumber = 1;
    s.soldMonth = 11;
    s.soldDay = 20;
    s.soldYear = 26;
    s.expiryMonth = static_cast<std::int16_t>(dueMonth);
    s.expiryDay = dueMonth == 0 ? 0 : 1;
    s.expiryYear = dueMonth == 0 ? 0 : 26;
    s.price = 4;
    s.itemCount = 1;
    return s;
}

// Item 5 is out on rent; item 1's rental came back; item 2 was sold; the record behind
// the count (item 1 out again) is not part of the sales file.
std::string salesFile() {
    // Order matters: the control count of 3 set in makeStore covers only the first three records.
    return recordFile(std::vector<records::SalesItemRecord>{sale('B', 5, 12), sale('T', 1, 12),
                                                            sale('B', 2, 0), sale('B', 1, 12)},
                      records::encodeSalesItemRecord);
}

// The index as the rebuild makes it from the inventory.
std::string rebuiltIndex(const std::string& inventoryFile) {
    // The inventory is opened as file 1 in memory, so the index is built without touching the
    // store.
    records::MemoryRecordIo io;
    io.open(1, kItemLength, toBytes(inventoryFile));
    // No records are kept aside, and the callback ignores each filed key; only the finished index
    // bytes are used.
    records::IndexBuilder builder(records::KeptRecords{});
    builder.fileInventory(io, 1, [](const records::FiledKey&) {});
    return toString(builder.bytes());
}

// The index is rebuilt from the same inventory bytes, so each run starts from an index the store
// check accepts.
std::unique_ptr<TestStore> makeStore(const std::string& inventoryFile) {
    auto store = std::make_unique<TestStore>();
    store->write("INVENTRY.DAT", inventoryFile);
    store->write("FILEKEYS.DAT", rebuiltIndex(inventoryFile));
    store->write("SUBINV.DAT", salesFile());
    records::ControlRecord control = store->control();
    // With 3, the fourth sales record (item 1 out again) lies past the count and is not a sale.
    control.salesRecordCount = 3;
    store->setControl(control);
    return store;
}

// An edit of the inventory file's bytes: one field of record n, or a record appended.
using Edit = std::function<void(std::string&)>;

// Copies only the named field's bytes from the encoding of values into record n; every other byte
// of the file is kept, so item 2's odd price C survives unless that field is written.
Edit setField(int n, std::string_view name, const InventoryRecord& values) {
    return [=](std::string& file) {
        const auto& f = testsupport::fieldNamed(records::inventoryRecordFields, name);
        file.replace((n - 1) * kItemLength + f.offset, f.width,
                     toString(records::encodeInventoryRecord(values)), f.offset, f.width);
    };
}

// Sets all three text fields to the value so that whichever field is named gets it.
Edit text(int n, std::string_view name, std::string value) {
    InventoryRecord r;
    r.itemNumber = r.description = r.serialRemarks = std::move(value);
    return setField(n, name, r);
}

// Sets three whole-number fields alike, for the same reason as text.
Edit count(int n, std::string_view name, std::int16_t value) {
    InventoryRecord r;
    r.quantityInStock = r.quantityOnOrder = r.taxRate = value;
    return setField(n, name, r);
}

// The encoded record goes on the end of the file, becoming record count + 1.
Edit appended(const InventoryRecord& record) {
    return [=](std::string& file) { file += toString(records::encodeInventoryRecord(record)); };
}

// A slot of a head block: the record number it should hold after the run.
struct Slot {
    KeySection section;
    char letter;
    int slot;
    std::int16_t value;
};

// Letter A is head block number 1 of its section; each slot is a 16-bit record number stored low
// byte first, so slot 3 starts 4 bytes into the block, and 0 empties it.
void applySlot(std::string& index, const Slot& s) {
    const auto block = records::headBlock(s.section, s.letter - 'A' + 1);
    const std::size_t at = static_cast<std::size_t>(block - 1) * kBlockLength +
                           2 * static_cast<std::size_t>(s.slot - 1);
    index[at] = static_cast<char>(s.value & 0xFF);
    index[at + 1] = static_cast<char>((s.value >> 8) & 0xFF);
}

// One scenario: keys for SOLVIK, the expected inventory edits and head slots, screen rows at
// snapshots, how the run ends and any machine settings.
struct Scenario {
    const char* name;
    std::string keys;
    std::vector<Edit> inventoryEdits = {};
    std::vector<Slot> slots = {};
    std::vector<SnapRow> rows = {};
    std::string outcome = "ended: waiting for a key in SOLVIK";
    std::string machineSettings = {};
};

// gtest prints a failing parameter with this; the name alone identifies the row.
void PrintTo(const Scenario& s, std::ostream* out) {
    *out << s.name;
}

// The record that the keys of kAddDune should append; the month- and year-to-date figures stay at
// the record's defaults, which the add must match.
InventoryRecord dune() {
    InventoryRecord i;
    i.itemNumber = "D700";
    i.description = "dune";
    i.quantityInStock = 5;
    i.serialRemarks = "SN-D700";
    i.taxRate = 5; // the lead: the last item's rate
    i.quantityOnOrder = 2;
    i.reorderPoint = 3;
    i.reorderQuantity = 6;
    i.vendorNumber = 12;
    i.unitCost = 8.5f;
    i.highQuantity = 4;
    i.priceA = 3;
    i.priceB = 2.5f;
    i.priceC = 19.99f;
    i.dollarUnit = 1;
    return i;
}

// One step for each field of dune() in order; the bare {Enter} takes the lead tax rate, and
// callers end with {Enter} to confirm or N to start over.
const std::string kAddDune =
    keys({"1", "D700{Enter}", "dune{Enter}", "5{Enter}", "SN-D700{Enter}", "{Enter}", "2{Enter}",
          "3{Enter}", "6{Enter}", "12{Enter}", "8.5{Enter}", "4{Enter}", "3{Enter}", "2.5{Enter}",
          "19.99{Enter}", "1{Enter}"});

constexpr KeySection kNumbers = records::itemNumberSection;
constexpr KeySection kDescriptions = records::itemDescriptionSection;

// Item 4 is a400, so A400 clashes with it even though the case differs.
const std::string kItemInUseBy4 = "ITEM # IN USE BY ITEM 4 !!!";
const std::string kCapitalFirst = "ITEM # MUST START WITH A CAPITAL A TO Z !!!";

// clang-format off
const std::vector<Scenario>& scenarios() {
    // An added item is record 7 of the six-record file, which is why slot values of 7 appear; a
    // slot value of 0 marks a slot the run must empty.
    static const std::vector<Scenario> table = {
        // Add: the record appended whole, month- and year-to-date figures 0, both keys filed.
        {"AddAppendsAndFilesBothKeys", kAddDune + "{Enter}", {appended(dune())},
         {{kNumbers, 'D', 1, 7}, {kDescriptions, 'D', 1, 7}}},
        // On a full disk the record cannot be appended: nothing is written, the index
        // is not touched, and the disk-full program takes over.
        {"AddOnAFullDiskWritesNothing", kAddDune + "{Enter}", {}, {}, {}, "ended: start NEVRIK",
         "drive-C-free = 0"},
        // "N" at the confirmation goes back to the item number with the entries as leads.
        {"AddNoAtCorrectAsksAgainFromTheTop", kAddDune + "N" + "E700{Enter}" + enters(14) + "Y",
         {appended([] { auto i = dune(); i.itemNumber = "E700"; return i; }())},
         {{kNumbers, 'E', 1, 7}, {kDescriptions, 'D', 1, 7}}},
        // Refusals: nothing is written, the message stands while the field is asked again.
        {"AddRefusesAnItemNumberInUseCapitalsOrNot", keys({"1", "A400{Enter}{Snap}", "{Esc}"}), {}, {},
         {{1, 16, kItemInUseBy4}}},
        {"AddRefusesALowerCaseOrDigitFirst", keys({"1", "d700{Enter}{Snap}", "7UP{Enter}{Snap}{Esc}"}),
         {}, {}, {{1, 16, kCapitalFirst}, {2, 16, kCapitalFirst}}},
        {"AddRefusesTheDeletedMarker", keys({"1", "DELETED9{Enter}{Snap}{Esc}"}), {}, {},
         {{1, 16, "DELETED MARKS A DELETED ITEM !!!"}}},
        {"AddRefusesAnEmptyDescription", keys({"1", "D700{Enter}", "{Enter}{Snap}{Esc}{Esc}"}), {}, {},
         {{1, 16, "DESCRIPTION NEEDED !!!"}}},
        {"AddRefusesATaxRateAbove99",
         keys({"1", "D700{Enter}", "dune{Enter}", "{Enter}", "{Enter}", "100{Snap}",
               "{Esc}{Esc}{Esc}{Esc}{Esc}"}),
         {}, {}, {{1, 16, "TAX RATE 0 TO 99 !!!"}}},

        // Change: only the typed fields are written; a new first letter moves the slot.
        {"ChangeByRecordNumberMovesTheDescriptionSlot",
         keys({"2", "2{Enter}", "{Enter}", "ROBIN{Enter}"}) + enters(13 + 1),
         {text(2, "description", "ROBIN")},
         {{kDescriptions, 'B', 1, 0}, {kDescriptions, 'R', 1, 2}}},
        {"ChangeFoundByDescriptionInLowerCase",
         keys({"2", "batman{Enter}", "B201{Enter}", "{Enter}", "11{Enter}"}) + enters(12 + 1),
         {text(2, "itemNumber", "B201"), count(2, "quantityInStock", 11)}},
        // The whole item number wins over an earlier one that only contains the text.
        {"ChangeFindsTheExactItemNumber",
         keys({"2", "a10{Enter}", "Z10{Enter}"}) + enters(14 + 1),
         {text(6, "itemNumber", "Z10")}, {{kNumbers, 'A', 3, 0}, {kNumbers, 'Z', 1, 6}}},
        {"ChangeRefusesTheNumberOfAnotherItem",
         keys({"2", "1{Enter}", "a400{Enter}{Snap}", "A400{Enter}{Snap}{Esc}"}), {}, {},
         {{1, 16, kCapitalFirst}, {2, 16, kItemInUseBy4}}},
        {"ChangeOfADeletedItemIsNotFound", keys({"2", "3{Enter}{Snap}{Esc}"}), {}, {},
         {{1, 16, "3 NOT FOUND !!!"}}},

        // Delete: the marker over the first 7 characters and nothing else; both slots emptied.
        {"DeleteMarksTheItemAndEmptiesBothSlots", keys({"3", "ALIEN{Enter}", "Y"}),
         {text(1, "itemNumber", "DELETED")}, {{kNumbers, 'A', 1, 0}, {kDescriptions, 'A', 1, 0}}},
        {"DeleteAnswerNoWritesNothing", keys({"3", "1{Enter}", "{Enter}"})},
        {"DeleteOfAnItemRentedOutIsRefused", keys({"3", "C500{Enter}", "Y"})},

        // Receive stock: stock up, units on order down but not below 0.
        {"ReceiveTakesUnitsOffTheOrder", keys({"4", "1{Enter}", "3{Enter}"}),
         {count(1, "quantityInStock", 5), count(1, "quantityOnOrder", 2)}},
        {"ReceiveMoreThanOnOrder", keys({"4", "1{Enter}", "10{Enter}"}),
         {count(1, "quantityInStock", 12), count(1, "quantityOnOrder", 0)}},
        {"ReceiveBeyondTheLargestStockIsAskedAgain",
         keys({"4", "1{Enter}", "32766{Snap}", "{Esc}"}), {}, {},
         {{1, 16, "STOCK CANNOT PASS 32767 !!!"}}},

        // Hand-overs.
        {"EscapeAtTheMenuLeadsToTheMainMenu", "{Esc}", {}, {}, {}, "ended: start OBRIN"},
        {"F8LeadsToTheMainMenu", "{F8}", {}, {}, {}, "ended: start OBRIN"},
        {"F6StartsTheGlobalUpdate", "{F6}{Snap}", {}, {}, {}, "ended: waiting for a key in TRISKA"},
        {"F7StartsTheIndexRecreation", "7", {}, {}, {}, "ended: waiting for a key in VOSKER"},
    };
    return table;
}
// clang-format on

class SolvikScenario : public ::testing::TestWithParam<Scenario> {};

// Compares every byte of inventory, index and sales file with what the scenario allows, so any
// stray write fails.
TEST_P(SolvikScenario, WritesOnlyWhatItShould) {
    const Scenario& s = GetParam();
    // A fresh store per scenario, so one run's writes never reach another.
    auto store = makeStore(inventory());
    if (!s.machineSettings.empty()) store->addMachineSettings(s.machineSettings);
    const std::string inventoryBefore = store->read("INVENTRY.DAT");
    const std::string indexBefore = store->read("FILEKEYS.DAT");
    const std::string salesBefore = store->read("SUBINV.DAT");
    // Item 2's unusual price C is the store's one finding, before and after.
    const std::string findingsBefore = store->checkFindings();
    // Makes sure the odd price C bytes are in place, so that keeping this finding unchanged proves
    // the field was not rewritten.
    ASSERT_NE(findingsBefore.find("record 2: priceC is an unusual zero"), std::string::npos);
    auto run = testsupport::runScenario(store->machine(), "SOLVIK", s.keys);

    testsupport::expectRun(run, s.outcome, s.rows);

    // Expected inventory: the starting bytes with only the scenario's edits applied.
    std::string inventoryExpected = inventoryBefore;
    for (const Edit& edit : s.inventoryEdits)
        edit(inventoryExpected);
    EXPECT_EQ(store->read("INVENTRY.DAT"), inventoryExpected);
    // Expected index: the starting bytes with only the listed head slots changed.
    std::string indexExpected = indexBefore;
    for (const Slot& slot : s.slots)
        applySlot(indexExpected, slot);
    EXPECT_EQ(store->read("FILEKEYS.DAT"), indexExpected);
    // No function of SOLVIK may write the sales file.
    EXPECT_EQ(store->read("SUBINV.DAT"), salesBefore);
    // The findings must stay exactly as before: the one unusual price C and nothing new.
    EXPECT_EQ(store->checkFindings(), findingsBefore);
}

// caseName turns each scenario into the test's name.
INSTANTIATE_TEST_SUITE_P(Solvik, SolvikScenario, ::testing::ValuesIn(scenarios()),
                         testsupport::caseName);

// A line of the re-order report.
std::string reorderLine(const char* number, const char* description, int stock, int point,
                        int onOrder, int quantity, int vendor) {
    // Widths 15 + 1 + 25 and five 7-character number columns make 76 characters, the length of the
    // dash rule under the heading.
    char line[100];
    std::snprintf(line, sizeof line, "%-15s %-25s %6d %6d %6d %6d %6d", number, description,
                  stock, point, onOrder, quantity, vendor);
    return line;
}

const std::string kReportHeading =
    "ITEM NUMBER     DESCRIPTION                 STOCK  POINT ON ORD RE-ORD VENDOR";

// Items at or below their re-order point, deleted ones left out, in record order.
const std::vector<std::string> kReorderLines = {
    reorderLine("A100", "ALIEN", 2, 3, 5, 10, 77),
    reorderLine("a400", "apple pie", 0, 0, 5, 10, 77),
    reorderLine("C500", "CASABLANCA", 1, 1, 5, 10, 77),
};

TEST(SolvikReorderReport, OnThePrinterAfterTheLetterhead) {
    auto store = makeStore(inventory());
    // The keys choose the re-order report and send it to the printer.
    auto run = testsupport::runScenario(store->machine(), "SOLVIK", "5P");
    EXPECT_EQ(run.result.lastErrorLine(), "ended: waiting for a key in SOLVIK");
    const std::vector<std::string> lines = store->printedLines();
    // The first five printed lines are the letterhead; the report is compared from the sixth on.
    ASSERT_GE(lines.size(), 5u);
    std::vector<std::string> report(lines.begin() + 5, lines.end());
    std::vector<std::string> expected{std::string(30, ' ') + "RE-ORDER  REPORT", "Page 1 ", "",
                                      kReportHeading, std::string(76, '-')};
    expected.insert(expected.end(), kReorderLines.begin(), kReorderLines.end());
    // After a blank line comes the count of items listed.
    expected.insert(expected.end(), {"", " 3 ITEMS TO RE-ORDER"});
    ASSERT_GE(report.size(), expected.size());
    // Anything printed after the expected lines is cut off before the comparison.
    report.resize(expected.size());
    EXPECT_EQ(report, expected);
    // The first printed line carries the store name decoded from the control record.
    EXPECT_NE(lines[0].find(records::decodeStoreName(store->control())), std::string::npos);
}

// 50 lines a page; each page after a form feed starts with its heading.
TEST(SolvikReorderReport, PagesOfFiftyLines) {
    // 52 items at stock 0 and re-order point 0, so every one is listed.
    std::vector<InventoryRecord> items;
    for (int n = 1; n <= 52; ++n)
        items.push_back(item("M" + std::to_string(n), "MOVIE", 0, 0, 7));
    auto store = makeStore(recordFile(items, records::encodeInventoryRecord));
    testsupport::runScenario(store->machine(), "SOLVIK", "5P");
    const std::vector<std::string> lines = store->printedLines();
    // Page headings differ only in the page number.
    const auto heading = [](int page) {
        return std::vector<std::string>{std::string(30, ' ') + "RE-ORDER  REPORT",
                                        "Page " + std::to_string(page) + " ", "", kReportHeading,
                                        std::string(76, '-')};
    };
    std::vector<std::string> expected = heading(1);
    for (int n = 1; n <= 52; ++n) {
        // Items 1 to 50 fill page 1, so M51 starts page 2, whose first heading line begins with
        // the form feed.
        if (n == 51) {
            auto next = heading(2);
            next.front().insert(0, "\f");
            expected.insert(expected.end(), next.begin(), next.end());
        }
        expected.push_back(reorderLine(("M" + std::to_string(n)).c_str(), "MOVIE", 0, 0, 5, 10, 77));
    }
    // The report ends with a blank line, the count and a closing form feed.
    expected.insert(expected.end(), {"", " 52 ITEMS TO RE-ORDER", "\f"});
    ASSERT_GE(lines.size(), 5u);
    // Unlike the single-page test, nothing after the report is ignored here.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.end()), expected);
}

TEST(SolvikReorderReport, OnTheScreen) {
    auto store = makeStore(inventory());
    auto run = testsupport::runScenario(store->machine(), "SOLVIK", "5{Enter}{Snap}");
    // Heading on row 3, lines from row 5 and the count with its prompt on row 16.
    std::vector<SnapRow> rows{{1, 3, kReportHeading},
                              {1, 16, " 3 ITEMS TO RE-ORDER  HIT ANY KEY"}};
    for (std::size_t i = 0; i < kReorderLines.size(); ++i)
        rows.push_back({1, 5 + static_cast<int>(i), kReorderLines[i]});
    testsupport::expectRows(run, rows);
    // A screen report puts nothing on the printer.
    EXPECT_TRUE(store->printedLines().empty());
}

TEST(SolvikReorderReport, TenLinesAScreenPage) {
    std::vector<InventoryRecord> items;
    for (int n = 1; n <= 12; ++n)
        items.push_back(item("M" + std::to_string(n), "MOVIE", 0, 0, 7));
    auto store = makeStore(recordFile(items, records::encodeInventoryRecord));
    // Snapshots before and after a key, showing the first two screen pages.
    auto run = testsupport::runScenario(store->machine(), "SOLVIK", "5{Enter}{Snap}x{Snap}");
    // Ten lines a page: M10 is on row 14 (5 + 9); M11 and M12 open page 2, and row 7 is blank
    // before the count.
    testsupport::expectRows(
        run, {{1, 14, reorderLine("M10", "MOVIE", 0, 0, 5, 10, 77)},
              {1, 16, "HIT ANY KEY FOR NEXT PAGE"},
              {2, 5, reorderLine("M11", "MOVIE", 0, 0, 5, 10, 77)},
              {2, 6, reorderLine("M12", "MOVIE", 0, 0, 5, 10, 77)},
              {2, 7, ""},
              {2, 16, " 12 ITEMS TO RE-ORDER  HIT ANY KEY"}});
}

TEST(Solvik, AnEmptyInventoryStartsAtAddAndEscapeLeadsToTheMainMenu) {
    // With no items at all, SOLVIK opens at the add screen rather than the menu.
    auto store = makeStore("");
    auto run = testsupport::runScenario(store->machine(), "SOLVIK", "{Snap}{Esc}");
    EXPECT_EQ(run.result.lastErrorLine(), "ended: start OBRIN");
    testsupport::expectRows(run, {{1, 4, "Stock/Item Number"}});
    // The first snapshot's top row shows the spaced-out add title.
    EXPECT_NE(run.snapshots.front().row(1).find("A D D"), std::string::npos);
}

TEST(Solvik, AFullInventoryTakesNoMoreItems) {
    std::string full = inventory();
    // 32767 records, the largest 16-bit record number; resize pads with zero bytes.
    full.resize(32767 * kItemLength);
    auto store = makeStore(full);
    auto run = testsupport::runScenario(store->machine(), "SOLVIK", "1");
    EXPECT_EQ(run.result.lastErrorLine(), "ended: waiting for a key in SOLVIK");
    // Choosing add on a full file leaves the inventory byte for byte unchanged.
    EXPECT_EQ(store->read("INVENTRY.DAT"), full);
}

// An item added here is an item for the inventory global update at once.
TEST(Solvik, ANewItemIsAtOnceChangedByTheGlobalUpdate) {
    // First adds D700 as record 7 with a unit cost of 8.5, then runs TRISKA on the same store.
    auto store = makeStore(inventory());
    testsupport::runScenario(store->machine(), "SOLVIK", kAddDune + "{Enter}");
    auto run = testsupport::runScenario(store->machine(), "TRISKA",
                                        keys({"1", "8.5{Enter}", "9{Enter}", "I", "7{Enter}",
                                              "7{Enter}"}));
    const std::string added = recordBytes(store->read("INVENTRY.DAT"), kItemLength, 7);
    // Makes sure record 7 exists before it is decoded.
    ASSERT_EQ(added.size(), kItemLength);
    // The cost of 8.5 it was added with has become 9.0, so TRISKA's update reached the newly added
    // record.
    EXPECT_EQ(records::decodeInventoryRecord(asBytes(added)).unitCost, 9.0f);
}

} // namespace
} // namespace vantro
