// GASTOL, the sales screen, run headless on a small store.
#include "records/category_totals.h"
#include "records/change_note.h"
#include "records/customer_record.h"
#include "records/index_builder.h"
#include "records/inventory_record.h"
#include "records/journal_record.h"
#include "records/memory_change_target.h"
#include "records/sale.h"
#include "records/sales_item_record.h"
#include "support/scenario.h"
#include "support/test_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace vantro {
namespace {

using records::InventoryRecord;
using records::SalesItemRecord;
using testsupport::customerRecord;
using testsupport::recordBytes;
using testsupport::recordFile;
using testsupport::runScenario;
using testsupport::TestStore;

// The default clock of a scenario: Monday 30 November 2026, day 334.
constexpr int kToday = 334;

// Builds an inventory record from its number, description, stock, tax rate and two prices, with
// empty serial remarks.
InventoryRecord item(const char* number, const char* description, std::int16_t stock,
                     std::int16_t taxRate, float priceA, float priceB) {
    InventoryRecord record;
    record.itemNumber = number;
    record.description = description;
    record.serialRemarks = "";
    record.quantityInStock = stock;
    record.taxRate = taxRate;
    record.priceA = priceA;
    record.priceB = priceB;
    return record;
}

// The element order is the record number: M100 is 1, S200 is 2, and 3 is the record the refusal
// test types as "3" and sees not found. M100's rate of 10 on 10.00 gives the 1.00 tax expected
// below, and G500's gives 2.00 on 20.00.
std::vector<InventoryRecord> items() {
    return {item("M100", "WESTERN", 5, 10, 5, 4), item("S200", "POPCORN", 20, 0, 2, 1.5f),
            item("DELETED M300", "GONE", 1, 0, 1, 1), item("G500", "SPACE GAME", 2, 10, 20, 18)};
}

std::vector<records::CustomerRecord> customers() {
    auto exempt = customerRecord(2, "BAKER, BOB", 10);
    exempt.taxNumber = 77;
    return {customerRecord(1, "ADAMS, MARY"), exempt};
}

// A rented line: status B, sold 11/20/26, due on the given date of 2026, one copy at 5.00. Callers
// zero the due date to make it a sale.
SalesItemRecord rental(int item, int customer, int dueMonth, int dueDay) {
    SalesItemRecord r;
    r.status = 'B';
    r.itemRecordNumber = static_cast<std::int16_t>(item);
    r.customerNumber = static_cast<std::int16_t>(customer);
    r.soldMonth = 11;
    r.soldDay = 20;
    r.soldYear = 26;
    r.expiryMonth = static_cast<std::int16_t>(dueMonth);
    r.expiryDay = static_cast<std::int16_t>(dueDay);
    r.expiryYear = 26;
    r.price = 5;
    r.itemCount = 1;
    return r;
}

// The key index as the index rebuild files it, the day's category records zero.
std::string keyIndex() {
    // Holds the two files in memory as handles 1 and 2, so the builder files them as the index
    // rebuild would.
    records::MemoryRecordIo io;
    io.open(1, records::kInventoryRecordLength,
            records::recordFileBytes(items(), records::encodeInventoryRecord));
    io.open(2, records::kCustomerRecordLength,
            records::recordFileBytes(customers(), records::encodeCustomerRecord));
    // Every kept record is zero-filled, so the index starts with the day's category records at
    // zero. The void test expects zeros back in records 79 to 82.
    records::KeptRecords kept;
    for (auto& record : kept)
        record = std::vector<std::uint8_t>(records::kCategoryRecordLength, 0);
    records::IndexBuilder builder(kept);
    builder.fileInventory(io, 1, {});
    builder.fileCustomers(io, 2, {});
    const auto& bytes = builder.bytes();
    return std::string(bytes.begin(), bytes.end());
}

// Two customers (2 tax exempt), four items (3 deleted), no sales yet unless given.
std::unique_ptr<TestStore> salesStore(const std::vector<SalesItemRecord>& sales = {}) {
    // Each call makes a new store. The files are written from items() and customers(), so every
    // test starts from the same bytes.
    auto store = std::make_unique<TestStore>();
    store->write("CUSTFILE.DAT", recordFile(customers(), records::encodeCustomerRecord));
    store->write("INVENTRY.DAT", recordFile(items(), records::encodeInventoryRecord));
    store->write("FILEKEYS.DAT", keyIndex());
    store->write("SUBINV.DAT", recordFile(sales, records::encodeSalesItemRecord));
    auto control = store->control();
    // The control count must match the seeded sales, or the returns and rentals-out tests would
    // not see them.
    control.salesRecordCount = static_cast<std::int16_t>(sales.size());
    store->setControl(control);
    return store;
}

// Reads record n from one file and decodes it. Each test passes the record's length and decoder
// together.
template <class Record, class Decode>
Record recordIn(const TestStore& store, const char* file, std::size_t length, int n,
                Decode decode) {
    const std::string bytes = recordBytes(store.read(file), length, n);
    return decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// Customer 1 rents 2 copies of M100 (10.00 + 1.00 tax) and buys a POPCORN at price B
// (1.50); 5.00 cash, the rest (7.50) on account.
const std::string kSaleKeys =
    "1"                                               // F1 Rent or sell
    "1{Enter}{Enter}"                                 // customer 1, "This customer" Y
    "M100{Enter}{Enter}{Enter}2{Enter}{Enter}{Enter}" // rental, A, 2, 5.00, due tomorrow
    "POP{Enter}SB{Enter}{Enter}"                      // by description: sell, price B, 1, 1.50
    "{Enter}"                                         // the lines end
    "5{Enter}0{Enter}0{Enter}0{Enter}{Enter}"         // cash 5.00, charge the rest
    "{Enter}";                                        // accept

// Runs kSaleKeys with the receipt printed. Rental 2 × 5.00 = 10.00 plus 1.00 tax, POPCORN at B
// 1.50: sales 11.50, total 12.50. The 5.00 cash is entered as 4.00 because the 1.00 tax comes off
// it, and 7.50 is charged.
TEST(Gastol, ASaleReachesEveryFileAndTheReceipt) {
    auto store = salesStore();
    const auto run = runScenario(store->machine(), "GASTOL", kSaleKeys + "Y{Snap}");
    ASSERT_EQ(run.result.lastErrorLine(), "ended: waiting for a key in GASTOL")
        << testsupport::screensOf(run);

    // One sale makes one journal entry and two sales records, one per line.
    EXPECT_EQ(store->control().journalCount, 1);
    EXPECT_EQ(store->control().salesRecordCount, 2);
    const auto entry = recordIn<records::JournalRecord>(
        *store, "JOURNAL.DAT", records::kJournalRecordLength, 1, records::decodeJournalRecord);
    EXPECT_EQ(entry.customerNumber, 1);
    EXPECT_EQ(entry.dayOfYear, kToday);
    EXPECT_FLOAT_EQ(entry.invoiceNumber, 1);
    EXPECT_FLOAT_EQ(entry.sales, 11.5f);
    EXPECT_FLOAT_EQ(entry.tax, 1.0f);
    EXPECT_FLOAT_EQ(entry.cash, 4.0f); // the tax comes off the cash
    EXPECT_FLOAT_EQ(entry.charge, 7.5f);
    EXPECT_FLOAT_EQ(records::entryTotal(entry), 12.5f);

    const auto customer = recordIn<records::CustomerRecord>(
        *store, "CUSTFILE.DAT", records::kCustomerRecordLength, 1, records::decodeCustomerRecord);
    // The account holds exactly the charge, 7.50; the cash part does not reach it.
    EXPECT_FLOAT_EQ(customer.balance, 7.5f);

    const auto rented = recordIn<SalesItemRecord>(
        *store, "SUBINV.DAT", records::kSalesItemRecordLength, 1, records::decodeSalesItemRecord);
    EXPECT_EQ(rented.status, 'B');
    EXPECT_EQ(rented.itemRecordNumber, 1);
    EXPECT_EQ(rented.itemCount, 2);
    // Sold today, day 334 (11/30/26), and due the next day, 12/01/26, which is the default the
    // keys accepted.
    EXPECT_EQ((std::array<int, 6>{rented.soldMonth, rented.soldDay, rented.soldYear,
                                  rented.expiryMonth, rented.expiryDay, rented.expiryYear}),
              (std::array<int, 6>{11, 30, 26, 12, 1, 26}));
    const auto sold = recordIn<SalesItemRecord>(
        *store, "SUBINV.DAT", records::kSalesItemRecordLength, 2, records::decodeSalesItemRecord);
    EXPECT_EQ(sold.itemRecordNumber, 2);
    // The sold line has no due date.
    EXPECT_EQ(sold.expiryMonth, 0);
    EXPECT_FLOAT_EQ(sold.price, 1.5f);

    const auto movie = recordIn<InventoryRecord>(
        *store, "INVENTRY.DAT", records::kInventoryRecordLength, 1, records::decodeInventoryRecord);
    // The rented stock stays at 5 while its month's units and the year's dollars grow. POPCORN's
    // stock falls from 20 to 19 because it was sold.
    EXPECT_EQ(movie.quantityInStock, 5);
    EXPECT_EQ(movie.mtdUnitsSold, 2);
    EXPECT_FLOAT_EQ(movie.ytdSalesAmount, 10.0f);
    const auto popcorn = recordIn<InventoryRecord>(
        *store, "INVENTRY.DAT", records::kInventoryRecordLength, 2, records::decodeInventoryRecord);
    EXPECT_EQ(popcorn.quantityInStock, 19);

    const auto category = [&](int n) {
        return recordIn<records::CategoryRecord>(*store, "FILEKEYS.DAT",
                                                 records::kCategoryRecordLength, n,
                                                 records::decodeCategoryRecord);
    };
    // The category letter is turned into a number by subtracting '@'; 'M' gives 13 and 'S' gives
    // 19.
    EXPECT_FLOAT_EQ(category(81).values[records::rentalAmountIndex('M' - '@')], 10.0f);
    EXPECT_FLOAT_EQ(category(82).values[records::rentalCountIndex('M' - '@') - 52], 2.0f);
    EXPECT_FLOAT_EQ(category(79).values[records::salesAmountIndex('S' - '@')], 1.5f);
    EXPECT_EQ(category(80).dateWord, kToday);

    // The receipt is checked by substring, because the lines carry layout around each text.
    const auto printed = store->printedLines();
    const auto has = [&](const std::string& text) {
        return std::any_of(printed.begin(), printed.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };
    for (const char* text :
         {"INVOICE # 1", "ADAMS, MARY", "RENTAL DUE 12/01/26", "POPCORN", "SUBTOTAL         11.50",
          "TOTAL            12.50", "ON ACCOUNT        7.50"})
        EXPECT_TRUE(has(text)) << text;
}

// A void of today's sale takes back every effect: the stock, the items' figures, the
// account and the day's totals are as before; the entry is purged, its lines are "C".
TEST(Gastol, AVoidTakesBackEverythingTheSaleDid) {
    // Keeps the two files the void must restore byte for byte.
    auto store = salesStore();
    const std::string itemsBefore = store->read("INVENTRY.DAT");
    const std::string accountsBefore = store->read("CUSTFILE.DAT");
    // Declines the receipt, then chooses 4 and voids invoice 1. The first snapshot shows the sale
    // to confirm and Y carries it out.
    const auto run = runScenario(store->machine(), "GASTOL",
                                 kSaleKeys + "N"
                                             "4"
                                             "1{Enter}{Snap}Y{Snap}");
    ASSERT_GE(run.snapshots.size(), 2u) << testsupport::screensOf(run);
    EXPECT_NE(run.snapshots[0].row(4).find("Customer 1   Total 12.50"), std::string::npos)
        << testsupport::screensOf(run);

    EXPECT_EQ(store->read("INVENTRY.DAT"), itemsBefore);
    EXPECT_EQ(store->read("CUSTFILE.DAT"), accountsBefore);
    // The void adds no journal entry; it purges entry 1 where it stands.
    EXPECT_EQ(store->control().journalCount, 1);
    EXPECT_TRUE(records::isPurged(recordIn<records::JournalRecord>(
        *store, "JOURNAL.DAT", records::kJournalRecordLength, 1, records::decodeJournalRecord)));
    for (int n : {1, 2})
        EXPECT_EQ(recordIn<SalesItemRecord>(*store, "SUBINV.DAT", records::kSalesItemRecordLength,
                                            n, records::decodeSalesItemRecord)
                      .status,
                  'C');
    // With the zeroed categories from keyIndex, the sale's additions must be taken back exactly to
    // zero.
    for (int n = 79; n <= 82; ++n) {
        const auto totals = recordIn<records::CategoryRecord>(*store, "FILEKEYS.DAT",
                                                              records::kCategoryRecordLength, n,
                                                              records::decodeCategoryRecord);
        EXPECT_TRUE(std::all_of(totals.values.begin(), totals.values.end(),
                                [](float value) { return value == 0; }))
            << "record " << n;
    }
}

// A due date that does not exist (or is not a date) is asked again, never stored; the
// eighth character ends the field.
TEST(Gastol, ADueDateThatDoesNotExistIsAskedAgain) {
    // Starts from kSaleKeys and changes only the due date of the rental line.
    auto store = salesStore();
    std::string keys = kSaleKeys;
    const std::string dueTomorrow = "M100{Enter}{Enter}{Enter}2{Enter}{Enter}{Enter}";
    // The final {Enter} that accepted the due date becomes three typed dates without Enter,
    // because each ends itself at 8 characters. 02/31/27 and 13/01/27 are refused, and 12/05/26 is
    // kept.
    keys.replace(keys.find(dueTomorrow), dueTomorrow.size(),
                 "M100{Enter}{Enter}{Enter}2{Enter}{Enter}02/31/27"
                 "13/01/27"
                 "12/05/26");
    const auto run = runScenario(store->machine(), "GASTOL", keys + "Y{Snap}");
    ASSERT_EQ(run.result.lastErrorLine(), "ended: waiting for a key in GASTOL")
        << testsupport::screensOf(run);
    const auto rented = recordIn<SalesItemRecord>(
        *store, "SUBINV.DAT", records::kSalesItemRecordLength, 1, records::decodeSalesItemRecord);
    EXPECT_EQ((std::array<int, 3>{rented.expiryMonth, rented.expiryDay, rented.expiryYear}),
              (std::array<int, 3>{12, 5, 26}))
        << testsupport::screensOf(run);
}

// Escape from a sale with lines asks first; N keeps the lines, Y drops them unrecorded.
TEST(Gastol, EscapeFromASaleWithLinesAsksBeforeDroppingIt) {
    // A fresh store, so that the checks below compare against untouched files.
    auto store = salesStore();
    const std::string journal = store->read("JOURNAL.DAT"), items = store->read("INVENTRY.DAT");
    // Starts a sale for customer 1 with one M100 line. Two Escapes reach the question (first
    // snapshot); N returns to the sale with the line kept; Escape again and Y returns to the sales
    // screen.
    const auto run = runScenario(store->machine(), "GASTOL",
                                 "11{Enter}{Enter}M100{Enter}{Enter}{Enter}2{Enter}{Enter}{Enter}"
                                 "{Esc}{Esc}{Snap}N{Snap}{Esc}Y{Snap}");
    ASSERT_EQ(run.snapshots.size(), 4u) << testsupport::screensOf(run);
    // rfind(..., 0) tests that the row starts with the text; N is the answer shown before any key.
    EXPECT_EQ(run.snapshots[0].row(15).rfind("Drop this sale (Y/N)? N", 0), 0u)
        << testsupport::screensOf(run);
    EXPECT_NE(run.snapshots[1].row(5).find("M100"), std::string::npos)
        << testsupport::screensOf(run);
    EXPECT_EQ(run.snapshots[1].row(15).rfind("Customer #", 0), 0u);
    EXPECT_NE(run.snapshots[2].row(1).find("S A L E S   S C R E E N"), std::string::npos);
    // Dropping the sale leaves the journal and the stock exactly as they were.
    EXPECT_EQ(store->read("JOURNAL.DAT"), journal);
    EXPECT_EQ(store->read("INVENTRY.DAT"), items);
}

// Each script is refused with the message and leaves every file as it was.
TEST(Gastol, RefusalsSayWhyAndChangeNothing) {
    // Each case pairs its keys with the message expected on row 16 of the first snapshot.
    struct Case {
        const char* name;
        std::string keys;
        const char* message;
    };
    // The price case enters 99999; each case stops before the sale is written.
    const std::vector<Case> cases{
        {"unknown item", "11{Enter}{Enter}ZZZ{Enter}{Snap}", "ZZZ not found!!!"},
        {"deleted item", "11{Enter}{Enter}3{Enter}{Snap}", "3 not found!!!"},
        {"quantity 0", "11{Enter}{Enter}1{Enter}{Enter}{Enter}0{Enter}{Snap}",
         "QUANTITY MUST BE 1 OR MORE !!!"},
        {"rental for a walk-in", "10{Enter}1{Enter}R{Snap}", "A RENTAL NEEDS A CUSTOMER"},
        {"charge for a walk-in",
         "10{Enter}2{Enter}S{Enter}{Enter}{Enter}{Enter}0{Enter}0{Enter}0{Enter}0{Enter}{Enter}{"
         "Snap}",
         "NO CHARGE FOR A WALK-IN CUSTOMER !!!"},
        {"too little beside a charge",
         "11{Enter}{Enter}1{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
         "0.5{Enter}0{Enter}0{Enter}0{Enter}{Enter}{Snap}",
         "PAY MORE THAN THE TAX, OR ALL ON ACCOUNT"},
        {"price past the files", "11{Enter}{Enter}2{Enter}S{Enter}9{Enter}99999{Enter}{Snap}",
         "AMOUNT TOO LARGE FOR THE FILES !!!"},
    };
    for (const Case& c : cases) {
        // A fresh store per case, so that one refusal cannot hide another's changes.
        auto store = salesStore();
        const std::vector<std::string> files{"JOURNAL.DAT",  "SUBINV.DAT",   "INVENTRY.DAT",
                                             "CUSTFILE.DAT", "FILEKEYS.DAT", "CONTROL.DAT"};
        std::vector<std::string> before;
        for (const auto& f : files)
            before.push_back(store->read(f));
        const auto run = runScenario(store->machine(), "GASTOL", c.keys);
        // At least one snapshot is needed, or front() below would be invalid.
        ASSERT_FALSE(run.snapshots.empty()) << c.name;
        EXPECT_EQ(run.snapshots.front().row(16), c.message)
            << c.name << testsupport::screensOf(run);
        // All six files, control included, must be byte-identical after the refusal.
        for (std::size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(store->read(files[i]), before[i]) << c.name << " " << files[i];
    }
}

TEST(Gastol, AReturnMarksTheNewestRentalOfTheItemAndNothingElse) {
    // Item 1 rented twice (record 2 the newer), item 2 only sold.
    SalesItemRecord sold = rental(2, 1, 0, 0);
    // With the month already 0, this makes record 3 a sale with no due date.
    sold.expiryDay = sold.expiryYear = 0;
    // Records 1 and 2 both rent item 1, due 11/25 to customer 1 and 12/02 to customer 2. Record 3
    // sells item 2.
    auto store = salesStore({rental(1, 1, 11, 25), rental(1, 2, 12, 2), sold});
    const std::string before = store->read("SUBINV.DAT");
    const auto run =
        runScenario(store->machine(), "GASTOL", "2M100{Enter}{Snap}{Enter}S200{Enter}{Snap}");
    // The return picks record 2, the newer rental, which is why customer 2 and 12/02/26 are shown.
    EXPECT_NE(run.snapshots.at(0).row(6).find("Customer 2  BAKER, BOB   due 12/02/26"),
              std::string::npos)
        << testsupport::screensOf(run);
    EXPECT_EQ(run.snapshots.at(1).row(16), "NOT RENTED OUT !!!");
    std::string expected = before;
    // This is the first byte of record 2, which the test takes to be the status; after the return,
    // only that byte may differ.
    expected[records::kSalesItemRecordLength] = 'T';
    EXPECT_EQ(store->read("SUBINV.DAT"), expected);
}

TEST(Gastol, RentalsOutListsTheOldestDueFirstWithTheOverdueMarked) {
    // Seeded in the order 12/05, 11/25 and 12/01 so that the listing has to sort them. Today is
    // 11/30, so only 11/25 is overdue.
    auto store = salesStore({rental(1, 1, 12, 5), rental(2, 2, 11, 25), rental(1, 2, 12, 1)});
    const auto run = runScenario(store->machine(), "GASTOL", "3S{Snap}");
    const auto& page = run.snapshots.at(0);
    EXPECT_NE(page.row(4).find("POPCORN"), std::string::npos) << testsupport::screensOf(run);
    EXPECT_NE(page.row(4).find("11/25/26 OVERDUE"), std::string::npos);
    EXPECT_NE(page.row(5).find("12/01/26"), std::string::npos);
    EXPECT_EQ(page.row(5).find("OVERDUE"), std::string::npos);
    EXPECT_NE(page.row(6).find("12/05/26"), std::string::npos);
}

TEST(Gastol, RentalsOutPrintedInTheSameOrder) {
    auto store = salesStore({rental(1, 1, 12, 5), rental(2, 2, 11, 25), rental(1, 2, 12, 1)});
    const auto run = runScenario(store->machine(), "GASTOL", "3P{Snap}");
    std::vector<std::string> rentals;
    // Keeps only the rental lines: they carry a "/26" date, and the title line is excluded.
    for (const std::string& line : store->printedLines())
        if (line.find("/26") != std::string::npos && line.find("RENTALS OUT") == std::string::npos)
            rentals.push_back(line);
    ASSERT_EQ(rentals.size(), 3u) << testsupport::screensOf(run);
    EXPECT_NE(rentals[0].find("11/25/26 OVERDUE"), std::string::npos) << rentals[0];
    EXPECT_NE(rentals[1].find("12/01/26"), std::string::npos) << rentals[1];
    EXPECT_NE(rentals[2].find("12/05/26"), std::string::npos) << rentals[2];
    // After printing, the program returns to the sales screen.
    EXPECT_NE(run.snapshots.at(0).row(1).find("S A L E S   S C R E E N"), std::string::npos);
}

TEST(Gastol, AnEmptyInventoryGoesToTheInventoryMenu) {
    auto store = salesStore();
    // An empty inventory file, with the other files as usual.
    store->write("INVENTRY.DAT", "");
    const auto run = runScenario(store->machine(), "GASTOL", "");
    EXPECT_EQ(run.result.lastErrorLine(), "ended: start SOLVIK");
}

// The bytes the note of kSaleKeys's sale takes on the disk (its lines end in CR LF).
std::int64_t noteBytesOnDisk(const TestStore& store) {
    const records::SaleFiles files = records::saleFiles(store.control());
    records::MemoryChangeTarget target;
    for (const std::string& name : {files.control, files.journal, files.salesItems, files.inventory,
                                    files.customers, files.keys}) {
        // The part of the name before ':' is dropped to get the store's file name.
        const std::string bytes = store.read(name.substr(name.find(':') + 1));
        target.files[name] = std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
    records::Sale sale;
    sale.customerNumber = 1;
    sale.invoiceNumber = 1;
    sale.today = {11, 30, 26, kToday};
    records::SaleLine rented;
    rented.itemRecordNumber = 1;
    rented.rental = true;
    rented.quantity = 2;
    // 500 cents a copy for 2 copies, with a tax rate of 10: the same 10.00 + 1.00 the keys ring
    // up.
    rented.unitPriceCents = 500;
    rented.taxRate = 10;
    rented.category = 'M';
    rented.due = {12, 1, 26, 0};
    records::SaleLine sold;
    sold.itemRecordNumber = 2;
    sold.priceLevel = 'B';
    sold.unitPriceCents = 150;
    sold.category = 'S';
    sale.lines = {rented, sold};
    // 5.00 cash and 7.50 on account, as typed in kSaleKeys.
    sale.tenders.cash = 500;
    sale.tenders.charge = 750;
    const std::string text = records::encodeChangeNote(records::planSale(target, files, sale).note);
    // Each line ends in LF in the text and CR LF on disk, so one byte is added per '\n'.
    return static_cast<std::int64_t>(text.size() + std::count(text.begin(), text.end(), '\n'));
}

// Reads the six files in a fixed order, so that two stores compare as a single vector.
std::vector<std::string> saleFilesOf(const TestStore& store) {
    std::vector<std::string> files;
    for (const char* f : {"JOURNAL.DAT", "SUBINV.DAT", "INVENTRY.DAT", "CUSTFILE.DAT",
                          "FILEKEYS.DAT", "CONTROL.DAT"})
        files.push_back(store.read(f));
    return files;
}

// A full disk stops the sale at each of its growing writes (the note, the journal
// entry, each sales record): what is left is nothing of the sale, or a note that the
// store check reports and the next start of GASTOL completes into the whole sale.
TEST(Gastol, ASaleStoppedByAFullDiskIsNothingOrCompletedAtTheNextStart) {
    // A reference store that completes the sale; each stopped store must end up with these bytes.
    auto wholeStore = salesStore();
    const auto before = saleFilesOf(*wholeStore);
    const std::int64_t note = noteBytesOnDisk(*wholeStore);
    runScenario(wholeStore->machine(), "GASTOL", kSaleKeys + "{Enter}");
    const auto whole = saleFilesOf(*wholeStore);
    // The reference must actually differ from the starting files, or the comparisons below would
    // prove nothing.
    ASSERT_NE(whole, before);

    const std::int64_t journal = records::kJournalRecordLength;
    const std::int64_t line = records::kSalesItemRecordLength;
    struct Stop {
        std::int64_t free;
        bool noted;
    };
    // 0 and note - 1 leave no room for the note. The note alone lets the sale stop at the journal
    // entry, note + journal stops at the first sales record, and + line stops at the second.
    for (const Stop stop : {Stop{0, false}, Stop{note - 1, false}, Stop{note, true},
                            Stop{note + journal, true}, Stop{note + journal + line, true}}) {
        SCOPED_TRACE("free bytes " + std::to_string(stop.free));
        auto store = salesStore();
        store->addMachineSettings("drive-C-free = " + std::to_string(stop.free));
        const auto run = runScenario(store->machine(), "GASTOL", kSaleKeys + "{Enter}");
        EXPECT_EQ(run.result.lastErrorLine(), "ended: start NEVRIK");
        ASSERT_EQ(std::filesystem::exists(store->file("CHANGE.NTE")), stop.noted);
        // Without a note, none of the sale may reach the files.
        if (!stop.noted) {
            EXPECT_EQ(saleFilesOf(*store), before);
            continue;
        }
        const auto check =
            testsupport::runVantro({"check", "--machine", store->machine().string()});
        // The check finds the unfinished sale and exits with status 2.
        EXPECT_EQ(check.exitStatus, 2);
        EXPECT_NE(check.out.find("CHANGE.NTE: the sale of invoice 1 was not finished"),
                  std::string::npos)
            << check.out;
        // With room on the disk again, the next start finishes the sale from the note, deletes it,
        // and leaves the files identical to the reference.
        store->addMachineSettings("drive-C-free = 100000");
        const auto next = runScenario(store->machine(), "GASTOL", "{Snap}");
        EXPECT_EQ(next.snapshots.front().row(13), "               SALE OF INVOICE 1 COMPLETED")
            << testsupport::screensOf(next);
        EXPECT_FALSE(std::filesystem::exists(store->file("CHANGE.NTE")));
        EXPECT_EQ(saleFilesOf(*store), whole);
    }
}

// The disk leaves room for the note only. check --repair, not GASTOL, must then complete the sale
// to match the reference store.
TEST(Gastol, TheStoreCheckCompletesAnUnfinishedSale) {
    auto wholeStore = salesStore();
    runScenario(wholeStore->machine(), "GASTOL", kSaleKeys + "{Enter}");
    auto store = salesStore();
    store->addMachineSettings("drive-C-free = " + std::to_string(noteBytesOnDisk(*store)));
    runScenario(store->machine(), "GASTOL", kSaleKeys + "{Enter}");
    ASSERT_TRUE(std::filesystem::exists(store->file("CHANGE.NTE")));
    store->addMachineSettings("drive-C-free = 100000");
    const auto repair =
        testsupport::runVantro({"check", "--machine", store->machine().string(), "--repair"});
    EXPECT_EQ(repair.exitStatus, 0) << repair.out << repair.err;
    EXPECT_NE(repair.out.find("completed the sale of invoice 1 from CHANGE.NTE"), std::string::npos)
        << repair.out;
    EXPECT_FALSE(std::filesystem::exists(store->file("CHANGE.NTE")));
    EXPECT_EQ(saleFilesOf(*store), saleFilesOf(*wholeStore));
}

// The tokens of a printed or shown line, split at blanks.
std::vector<std::string> tokens(const std::string& line) {
    // Splits on any run of whitespace, so column widths don't matter.
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The first line from `from` on whose tokens start with `first`; -1 when none.
long lineStartingWith(const std::vector<std::string>& lines, const std::vector<std::string>& first,
                      std::size_t from = 0) {
    // A line matches when its leading tokens equal first, word for word. Tokens after first are
    // ignored, and a line with fewer tokens than first never matches.
    for (std::size_t i = from; i < lines.size(); ++i) {
        const auto words = tokens(lines[i]);
        if (words.size() >= first.size() && std::equal(first.begin(), first.end(), words.begin()))
            return static_cast<long>(i);
    }
    return -1;
}

// A day at the counter: five sales (rentals and sales, price groups A and B, three
// categories, cash, a card, a cheque, a split, a charge, a walk-in and a tax-exempt
// customer), then the end-of-day reports, the customer inquiry, the sales file and the
// next start of day agree with what was rung up.
TEST(Gastol, ADayAtTheCounterIsWhatTheReportsShow) {
    // Cash: 10.00 from sale 1 plus 1.50 from sale 5 (2.00 less its 0.50 tax) gives 11.50. Cards:
    // 4.50 + 3.50 = 8.00. Tax: 1.00 + 2.00 + 0.50 = 3.50.
    auto store = salesStore();
    const std::string sales =
        // 1: customer 1 rents 2 WESTERN at A, all cash: 10.00 + 1.00 tax.
        "11{Enter}{Enter}M100{Enter}{Enter}{Enter}2{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{"
        "Enter}"
        // 2: a walk-in buys 3 POPCORN at B by Visa: 4.50, no tax.
        "1{Enter}S200{Enter}SB3{Enter}{Enter}{Enter}0{Enter}0{Enter}{Enter}{Enter}{Enter}"
        // 3: tax-exempt customer 2 buys a WESTERN at B by cheque: 4.00.
        "12{Enter}{Enter}M100{Enter}SB{Enter}{Enter}{Enter}0{Enter}0{Enter}0{Enter}{Enter}{Enter}{"
        "Enter}"
        // 4: customer 1 buys the SPACE GAME at A, all on account: 20.00 + 2.00 tax.
        "11{Enter}{Enter}G500{Enter}S{Enter}{Enter}{Enter}{Enter}0{Enter}0{Enter}0{Enter}0{Enter}"
        "{Enter}{Enter}{Enter}"
        // 5: customer 1 rents a WESTERN at A: 5.00 + 0.50, 2.00 cash and the rest by M.Charge.
        "11{Enter}{Enter}M100{Enter}R{Enter}{Enter}{Enter}{Enter}{Enter}2{Enter}{Enter}{Enter}{"
        "Enter}";
    const auto counter = runScenario(store->machine(), "GASTOL", sales);
    ASSERT_EQ(counter.result.lastErrorLine(), "ended: waiting for a key in GASTOL")
        << testsupport::screensOf(counter);
    // One journal entry per sale, five in all, before any report is read.
    ASSERT_EQ(store->control().journalCount, 5);

    const auto customer = recordIn<records::CustomerRecord>(
        *store, "CUSTFILE.DAT", records::kCustomerRecordLength, 1, records::decodeCustomerRecord);
    EXPECT_FLOAT_EQ(customer.balance, 22.0f); // only the sale wholly on account

    // ZORBEL prints the day's reports on the printer; each block below then searches the printed
    // lines.
    const auto reports =
        runScenario(store->machine(), "ZORBEL", "P{Enter}{Enter}.03{Enter}.04{Enter}YYN");
    EXPECT_EQ(reports.result.lastErrorLine(), "ended: start OBRIN")
        << testsupport::screensOf(reports);
    const auto printed = store->printedLines();
    // The journal: one line per sale, its BALANCE the sale's total with tax.
    const std::vector<std::pair<std::vector<std::string>, std::string>> journal{
        {{"1", "1", "10.00", "0.00", "0.00", "0.00", "0.00", "10.00", "1.00"}, "11.00"},
        {{"0", "2", "0.00", "0.00", "4.50", "0.00", "0.00", "4.50", "0.00"}, "4.50"},
        {{"2", "3", "0.00", "0.00", "0.00", "4.00", "0.00", "4.00", "0.00"}, "4.00"},
        {{"1", "4", "0.00", "0.00", "0.00", "0.00", "20.00", "20.00", "2.00"}, "22.00"},
        {{"1", "5", "1.50", "3.50", "0.00", "0.00", "0.00", "5.00", "0.50"}, "5.50"},
    };
    for (const auto& [columns, balance] : journal) {
        // The row is found by its leading columns and its balance is read from the last token.
        // Sale 4's 20.00 plus 2.00 tax gives 22.00.
        const long at = lineStartingWith(printed, columns);
        ASSERT_GE(at, 0) << columns[1];
        EXPECT_EQ(tokens(printed[static_cast<std::size_t>(at)]).back(), balance) << columns[1];
    }
    // The income statement: the day's tenders and tax.
    for (const std::vector<std::string>& figure : {std::vector<std::string>{"Cash", "$11.50"},
                                                   {"C.Cards", "$8.00"},
                                                   {"Cheques", "$4.00"},
                                                   {"Tax", "$3.50"},
                                                   {"Charge", "$20.00"}})
        EXPECT_GE(lineStartingWith(printed, figure), 0) << figure[0];
    // The daily category report: rentals and sales per category and price group (price B
    // first, then price A): count, share and amount of each.
    const auto daily = std::find_if(printed.begin(), printed.end(), [](const std::string& line) {
        return line.find("DAILY CATEGORY REPORT") != std::string::npos;
    });
    // The category rows are searched only after this heading, so that an earlier line starting
    // with "M" or "S" cannot match.
    ASSERT_NE(daily, printed.end());
    // A share of 1.000 overflows its field, and the printer breaks the line at its width:
    // the rest of it is the next printed line.
    const auto category = [&](const char* letter) {
        // The row starts with the category letter. When the next printed line begins with a digit,
        // it is the rest of the broken line and is appended.
        const long at =
            lineStartingWith(printed, {letter}, static_cast<std::size_t>(daily - printed.begin()));
        if (at < 0) return std::vector<std::string>{};
        const auto n = static_cast<std::size_t>(at);
        std::string text = printed[n];
        if (n + 1 < printed.size() && !printed[n + 1].empty() &&
            std::isdigit(static_cast<unsigned char>(printed[n + 1][0])))
            text += printed[n + 1];
        return tokens(text);
    };
    // M's three rentals at price A (2 from sale 1, 1 from sale 5) come to 15.00. The one WESTERN
    // sold at B is 1 at 4.00.
    const auto m = category("M");
    ASSERT_EQ(m.size(), 14u);
    EXPECT_EQ((std::vector<std::string>{m[1], m[3], m[4], m[6], m[8], m[10], m[11], m[13]}),
              (std::vector<std::string>{"0", "0.00", "1", "4.00", "3", "15.00", "0", "0.00"}));
    // Sale 2's 3 POPCORN at price B, 4.50.
    const auto popcorn = category("S");
    ASSERT_EQ(popcorn.size(), 14u);
    EXPECT_EQ(popcorn[4], "3");
    EXPECT_EQ(popcorn[6], "4.50");
    // Sale 4's one SPACE GAME at price A, 20.00.
    const auto game = category("G");
    ASSERT_EQ(game.size(), 14u);
    EXPECT_EQ(game[11], "1");
    EXPECT_EQ(game[13], "20.00");

    // The customer inquiry lists the charged sale on customer 1's account.
    const auto inquiry = runScenario(store->machine(), "DUNVEL", "1{Enter}1{Enter}{Snap}");
    const auto& listing = inquiry.snapshots.front().rows;
    EXPECT_TRUE(std::any_of(listing.begin(), listing.end(), [](const std::string& row) {
        const auto words = tokens(row);
        return std::find(words.begin(), words.end(), "22.00") != words.end();
    })) << testsupport::screensOf(inquiry);

    // The sales file: one record per line, status B.
    ASSERT_EQ(store->control().salesRecordCount, 5);
    // Each line stays at status B after the day; nothing was voided or returned.
    for (int n = 1; n <= 5; ++n) {
        const auto line =
            recordIn<SalesItemRecord>(*store, "SUBINV.DAT", records::kSalesItemRecordLength, n,
                                      records::decodeSalesItemRecord);
        EXPECT_EQ(line.status, 'B') << n;
    }
    // The inventory: month- and year-to-date units and dollars, the stock of what was sold.
    const auto movie = recordIn<InventoryRecord>(
        *store, "INVENTRY.DAT", records::kInventoryRecordLength, 1, records::decodeInventoryRecord);
    // Units: 2 + 1 + 1 = 4. Dollars: 10.00 + 4.00 + 5.00 = 19.00. Stock falls from 5 to 4, only
    // for the WESTERN sold at B.
    EXPECT_EQ(movie.mtdUnitsSold, 4);
    EXPECT_FLOAT_EQ(movie.ytdSalesAmount, 19.0f);
    EXPECT_EQ(movie.quantityInStock, 4);

    // The next start of day proposes tomorrow.
    const auto startOfDay = runScenario(store->machine(), "HOLVERD", "{Snap}YY");
    EXPECT_EQ(startOfDay.result.lastErrorLine(), "ended: start GASTOL");
    EXPECT_NE(testsupport::screensOf(startOfDay).find("Date:12-01-26"), std::string::npos)
        << testsupport::screensOf(startOfDay);
}

} // namespace
} // namespace vantro
