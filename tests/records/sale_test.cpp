/*
 * Tests recording a sale: totals and tax in whole cents, how tax comes off the tenders in the
 * journal entry, which tender mixes are refused, and the planned change that updates every file.
 * The SaleStore fixture lays out control, journal, sales-item, inventory and customer files in a
 * MemoryChangeTarget. planSale turns the sale into a ChangeNote, and makeChange writes the note,
 * then each changed record, then removes the note. Other tests cut the writes short with
 * writesLeft and check that completeChange finishes a leftover note, refuses one whose records
 * have changed since, and that only a whole note decodes.
 */
#include "records/category_totals.h"
#include "records/control_record.h"
#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/memory_change_target.h"
#include "records/sale.h"
#include "records/sales_item_record.h"
#include "support/bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantro::records {
namespace {

using testsupport::toBytes;

// Builds an inventory record with only the fields the tests look at; the other fields keep their
// defaults.
InventoryRecord item(const char* number, const char* description, std::int16_t stock,
                     std::int16_t taxRate) {
    InventoryRecord record;
    record.itemNumber = number;
    record.description = description;
    record.quantityInStock = stock;
    record.taxRate = taxRate;
    return record;
}

// Two items (a 10% movie in category M, a 0% snack in category S), a taxable customer
// with a balance of 5.00, one journal entry and one sales record already there.
class SaleStore : public ::testing::Test {
  protected:
    void SetUp() override {
        ControlRecord control;
        control.salesItemDrive = control.customerDrive = control.inventoryDrive = 'C';
        // The counts say one journal entry and one sales record already exist, so the sale's entry
        // goes to journal record 2 and its two lines to sales records 2 and 3.
        control.journalCount = 1;
        control.salesRecordCount = 1;
        store.files[files.control] = toBytes(encodeControlRecord(control));
        // The other file names come from saleFiles given this control record, whose drive letters
        // are all C.
        files = saleFiles(control);
        store.files[files.journal] = toBytes(encodeJournalRecord(JournalRecord{}));
        store.files[files.salesItems] = toBytes(encodeSalesItemRecord(SalesItemRecord{}));
        // Inventory record 1 is the movie, with 4 in stock at 10% tax; record 2 is the popcorn,
        // with 50 in stock at 0%.
        auto inventory = toBytes(encodeInventoryRecord(item("M100", "A MOVIE", 4, 10)));
        const auto second = encodeInventoryRecord(item("S7", "POPCORN", 50, 0));
        inventory.insert(inventory.end(), second.begin(), second.end());
        store.files[files.inventory] = inventory;
        CustomerRecord customer;
        customer.customerNumber = 1;
        customer.name = "SMITH";
        customer.balance = 5;
        store.files[files.customers] = toBytes(encodeCustomerRecord(customer));

        sale.customerNumber = 1;
        sale.invoiceNumber = 1001;
        // The fourth field, 73, is what the journal stores as dayOfYear and what the category
        // records store as their dateWord.
        sale.today = {3, 14, 26, 73};
        sale.lines = {SaleLine{.itemRecordNumber = 1,
                               .rental = true,
                               .priceLevel = 'A',
                               .quantity = 2,
                               .unitPriceCents = 500,
                               .taxRate = 10,
                               .category = 'M',
                               .due = {3, 15, 26, 0}},
                      SaleLine{.itemRecordNumber = 2,
                               .rental = false,
                               .priceLevel = 'B',
                               .quantity = 3,
                               .unitPriceCents = 333,
                               .taxRate = 0,
                               .category = 'S'}};
        // 10.00 + 9.99 = 19.99, tax 1.00, total 20.99: all on account.
        sale.tenders.charge = 2099;
    }

    template <class Record, class Decode>
    Record recordOf(MemoryChangeTarget& target, const std::string& file, std::size_t length,
                    std::int64_t n, Decode decode) {
        return decode(target.readRecord(file, length, n));
    }

    MemoryChangeTarget store;
    SaleFiles files;
    Sale sale;
};

TEST_F(SaleStore, TotalsAreWholeCentsWithTaxPerLineHalfUp) {
    // 2 × 500 + 3 × 333 = 1999; the tax is 10% of 1000 on the movies and nothing on the popcorn.
    EXPECT_EQ(subtotalCents(sale), 1999);
    EXPECT_EQ(taxCents(sale), 100);
    sale.lines[0].unitPriceCents = 505; // 10.10 at 10%: 1.01; 5.05 would give 0.505 -> 0.51
    sale.lines[0].quantity = 1;
    // With the second argument false, the same line is taxed at nothing.
    EXPECT_EQ(lineTaxCents(sale.lines[0], true), 51);
    EXPECT_EQ(lineTaxCents(sale.lines[0], false), 0);
}

TEST(SaleJournalEntry, TaxComesOffTheTendersInTheirOrder) {
    struct Case {
        const char* name;
        Tenders typed;
        Tenders expected; // in the entry, before dollars
        double accountAmount;
    };
    // A 20.00 sale with 2.00 tax.
    const std::vector<Case> cases{
        {"all on account", Tenders{.charge = 2200}, Tenders{.charge = 2000}, 22.0},
        {"cash and account", Tenders{.cash = 1000, .charge = 1200},
         Tenders{.cash = 800, .charge = 1200}, 12.0},
        {"cash with change", Tenders{.cash = 5000}, Tenders{.cash = 2000}, 0.0},
        {"tax off cheque after little cash", Tenders{.cash = 100, .cheque = 2100},
         Tenders{.cheque = 2000}, 0.0},
        {"visa then m.charge", Tenders{.masterCharge = 1000, .visa = 1200},
         Tenders{.masterCharge = 1000, .visa = 1000}, 0.0},
    };
    // Tax comes off cash first, leaving 8.00 of 10.00, and cash beyond the total is dropped as
    // change, so 50.00 becomes 20.00. Cash of 1.00, less than the tax, is used up before the
    // cheque gives the other 1.00. Visa gives up tax before master charge. accountAmount is the
    // charge as typed, 22.00 or 12.00, or 0 without one.
    for (const Case& c : cases) {
        Sale sale;
        sale.customerNumber = 4;
        sale.lines = {SaleLine{.itemRecordNumber = 1,
                               .rental = false,
                               .priceLevel = 'A',
                               .quantity = 1,
                               .unitPriceCents = 2000,
                               .taxRate = 10,
                               .category = 'A'}};
        sale.tenders = c.typed;
        // Every case is an acceptable tender mix, so its entry is checked only after checkTenders
        // agrees.
        ASSERT_EQ(checkTenders(sale), TenderRefusal::none) << c.name;
        const JournalRecord entry = saleJournalEntry(sale);
        EXPECT_FLOAT_EQ(entry.cash, static_cast<float>(c.expected.cash) / 100) << c.name;
        EXPECT_FLOAT_EQ(entry.masterCharge, static_cast<float>(c.expected.masterCharge) / 100)
            << c.name;
        EXPECT_FLOAT_EQ(entry.visa, static_cast<float>(c.expected.visa) / 100) << c.name;
        EXPECT_FLOAT_EQ(entry.cheque, static_cast<float>(c.expected.cheque) / 100) << c.name;
        EXPECT_FLOAT_EQ(entry.charge, static_cast<float>(c.expected.charge) / 100) << c.name;
        EXPECT_FLOAT_EQ(entry.tax, 2.0f) << c.name;
        EXPECT_FLOAT_EQ(entry.sales, 20.0f) << c.name;
        // However the tax was taken, the entry's tenders, sales and tax add up to the 22.00 due.
        EXPECT_FLOAT_EQ(entryTotal(entry), 22.0f) << c.name;
        EXPECT_DOUBLE_EQ(accountAmount(entry), c.accountAmount) << c.name;
    }
}

TEST(SaleTenders, RefusalsTellWhy) {
    struct Case {
        std::int16_t customer;
        Tenders tenders;
        TenderRefusal expected;
    };
    // The sale is 20.00 plus 2.00 tax. A walk-in, customer 0, may not charge. With a charge, cash
    // of 2.00 beside 20.00 is refused and 2.01 beside 19.99 accepted. Cards may not exceed the
    // 22.00 due, though cash beside them may.
    const std::vector<Case> cases{
        {4, Tenders{.cash = 2199}, TenderRefusal::short_},
        {0, Tenders{.charge = 2200}, TenderRefusal::chargeForWalkIn},
        {4, Tenders{.cash = 200, .charge = 2000}, TenderRefusal::chargeWithTooLittle},
        {4, Tenders{.cash = 201, .charge = 1999}, TenderRefusal::none},
        {4, Tenders{.visa = 2300}, TenderRefusal::moreThanDue},
        {4, Tenders{.cash = 500, .visa = 2000}, TenderRefusal::none},
    };
    for (const Case& c : cases) {
        Sale sale;
        sale.customerNumber = c.customer;
        sale.lines = {SaleLine{.itemRecordNumber = 1,
                               .rental = false,
                               .priceLevel = 'A',
                               .quantity = 1,
                               .unitPriceCents = 2000,
                               .taxRate = 10,
                               .category = 'A'}};
        sale.tenders = c.tenders;
        EXPECT_EQ(checkTenders(sale), c.expected) << c.tenders.cash << " " << c.tenders.charge;
    }
}

TEST_F(SaleStore, AnAcceptedSaleReachesEveryFile) {
    // The plan must be accepted and carried out in one go, after which no note is left.
    const SalePlan plan = planSale(store, files, sale);
    ASSERT_EQ(plan.refusal, SaleRefusal::none);
    ASSERT_EQ(makeChange(store, plan.note), ChangeOutcome::done);
    EXPECT_FALSE(store.note);

    const auto control =
        decodeControlRecord(store.readRecord(files.control, kControlRecordLength, 1));
    EXPECT_EQ(control.journalCount, 2);
    // Two lines give two sales records, 2 and 3, after the one already there.
    EXPECT_EQ(control.salesRecordCount, 3);
    const auto entry =
        decodeJournalRecord(store.readRecord(files.journal, kJournalRecordLength, 2));
    EXPECT_EQ(entry.customerNumber, 1);
    EXPECT_EQ(entry.dayOfYear, 73);
    EXPECT_FLOAT_EQ(entry.invoiceNumber, 1001);
    // The charge in the entry is the 20.99 tendered less the 1.00 tax.
    EXPECT_FLOAT_EQ(entry.charge, 19.99f);
    EXPECT_FLOAT_EQ(entry.tax, 1.0f);

    const auto rental =
        decodeSalesItemRecord(store.readRecord(files.salesItems, kSalesItemRecordLength, 2));
    // The rental line is record 2 and takes its expiry day from the line's due date.
    EXPECT_EQ(rental.status, 'B');
    EXPECT_EQ(rental.itemRecordNumber, 1);
    EXPECT_EQ(rental.customerNumber, 1);
    EXPECT_EQ(rental.soldYear, 26);
    EXPECT_EQ(rental.expiryDay, 15);
    EXPECT_EQ(rental.itemCount, 2);
    const auto sold =
        decodeSalesItemRecord(store.readRecord(files.salesItems, kSalesItemRecordLength, 3));
    // The sold line has no due date, so it gets no expiry month.
    EXPECT_EQ(sold.expiryMonth, 0);
    EXPECT_FLOAT_EQ(sold.price, 3.33f);

    const auto movie =
        decodeInventoryRecord(store.readRecord(files.inventory, kInventoryRecordLength, 1));
    EXPECT_EQ(movie.quantityInStock, 4); // rented, not sold
    EXPECT_EQ(movie.mtdUnitsSold, 2);
    EXPECT_EQ(movie.ytdUnitsSold, 2);
    EXPECT_FLOAT_EQ(movie.mtdSalesAmount, 10.0f);
    const auto snack =
        decodeInventoryRecord(store.readRecord(files.inventory, kInventoryRecordLength, 2));
    // The popcorn is sold, so 50 - 3 = 47 remain.
    EXPECT_EQ(snack.quantityInStock, 47);
    EXPECT_FLOAT_EQ(snack.ytdSalesAmount, 9.99f);

    const auto customer =
        decodeCustomerRecord(store.readRecord(files.customers, kCustomerRecordLength, 1));
    EXPECT_FLOAT_EQ(customer.balance, 25.99f); // 5.00 + the whole sale on account

    // The category records sit in the keys file. For price level A, record 81 holds amounts and
    // record 82 counts; because the count index runs past one record's values, kCategoryValueCount
    // is taken off it to index record 82. Category M is 'M' - '@' = 13.
    const auto priceA =
        decodeCategoryRecord(store.readRecord(files.keys, kCategoryRecordLength, 81));
    const auto priceACounts =
        decodeCategoryRecord(store.readRecord(files.keys, kCategoryRecordLength, 82));
    const int m = 'M' - '@';
    EXPECT_FLOAT_EQ(priceA.values[rentalAmountIndex(m)], 10.0f);
    EXPECT_FLOAT_EQ(priceACounts.values[rentalCountIndex(m) - kCategoryValueCount], 2.0f);
    // Price level B's sales amounts are in record 79.
    const auto priceB =
        decodeCategoryRecord(store.readRecord(files.keys, kCategoryRecordLength, 79));
    const int s = 'S' - '@';
    EXPECT_FLOAT_EQ(priceB.values[salesAmountIndex(s)], 9.99f);
    // Every record of the daily set is stamped with today's day number, 73.
    for (std::int64_t n : dailySetRecords)
        EXPECT_EQ(
            decodeCategoryRecord(store.readRecord(files.keys, kCategoryRecordLength, n)).dateWord,
            73);
}

TEST_F(SaleStore, FullFilesAndCountsPastTheirRangeAreRefused) {
    ControlRecord control = decodeControlRecord(store.files[files.control]);
    // A journal count of 32767 leaves no room for another entry.
    control.journalCount = 32767;
    store.files[files.control] = toBytes(encodeControlRecord(control));
    EXPECT_EQ(planSale(store, files, sale).refusal, SaleRefusal::journalFull);
    control.journalCount = 1;
    // With 32766 sales records, the two new lines would need records 32767 and 32768, the second
    // past a signed 16-bit count.
    control.salesRecordCount = 32766;
    store.files[files.control] = toBytes(encodeControlRecord(control));
    EXPECT_EQ(planSale(store, files, sale).refusal, SaleRefusal::salesFileFull);
    control.salesRecordCount = 1;
    store.files[files.control] = toBytes(encodeControlRecord(control));
    // Two lines of 32767 snacks: the month's unit count would pass 32767.
    sale.lines[1].quantity = 32767;
    sale.lines[1].unitPriceCents = 0;
    sale.lines.push_back(sale.lines[1]);
    EXPECT_EQ(planSale(store, files, sale).refusal, SaleRefusal::pastFileRange);
}

// Stops the sale after every number of writes, as a kill, a full disk or a lost drive
// would, and shows that what is left is either nothing of the sale, or a note whose
// completion gives exactly the files of the whole sale.
TEST_F(SaleStore, AStopAtAnyWriteLeavesNothingOrACompletableNote) {
    const auto before = store.files;
    // whole holds the reference: the files after an uninterrupted sale.
    MemoryChangeTarget whole = store;
    const SalePlan plan = planSale(whole, files, sale);
    ASSERT_EQ(makeChange(whole, plan.note), ChangeOutcome::done);
    // The note, each changed record, and the note's removal.
    const int writes = static_cast<int>(plan.note.changes.size()) + 2;
    // allowed runs from 0, where even the note is not written, up to the last write, the note's
    // removal, which is stopped so that a fully applied change still has its note.
    for (int allowed = 0; allowed < writes; ++allowed) {
        SCOPED_TRACE("writes that reached the disk: " + std::to_string(allowed));
        MemoryChangeTarget stopped = store;
        stopped.writesLeft = allowed;
        EXPECT_EQ(makeChange(stopped, planSale(stopped, files, sale).note), ChangeOutcome::stopped);
        stopped.writesLeft.reset();
        if (!stopped.note) {
            // Without a note, nothing else may have been written either.
            EXPECT_EQ(stopped.files, before);
            continue;
        }
        const auto found = decodeChangeNote(*stopped.note);
        ASSERT_TRUE(found);
        EXPECT_EQ(invoiceOfNote(*found), 1001);
        // Completing writes every change again, so the result matches the whole sale however much
        // had already been written, and a second completion finds nothing left to change.
        EXPECT_EQ(completeChange(stopped, *found), ChangeOutcome::done);
        EXPECT_FALSE(stopped.note);
        EXPECT_EQ(stopped.files, whole.files);
        // Completing twice changes nothing.
        EXPECT_EQ(completeChange(stopped, *found), ChangeOutcome::done);
        EXPECT_EQ(stopped.files, whole.files);
    }
}

TEST_F(SaleStore, ANoteOverRecordsChangedSinceIsNotApplied) {
    MemoryChangeTarget stopped = store;
    stopped.writesLeft = 2; // the note and the journal entry
    EXPECT_EQ(makeChange(stopped, planSale(stopped, files, sale).note), ChangeOutcome::stopped);
    stopped.writesLeft.reset();
    // Someone else changes the customer before the note is completed.
    CustomerRecord changed = decodeCustomerRecord(stopped.files[files.customers]);
    changed.balance = 99;
    stopped.files[files.customers] = toBytes(encodeCustomerRecord(changed));
    const auto filesThen = stopped.files;
    const auto found = decodeChangeNote(*stopped.note);
    ASSERT_TRUE(found);
    // The customer record no longer holds what the note expected, so conflictingRecord names the
    // customer file, and completeChange writes nothing and keeps the note.
    EXPECT_EQ(conflictingRecord(stopped, *found)->file, files.customers);
    EXPECT_EQ(completeChange(stopped, *found), ChangeOutcome::conflict);
    EXPECT_EQ(stopped.files, filesThen);
    EXPECT_TRUE(stopped.note);
}

TEST(ChangeNote, OnlyAWholeNoteIsRead) {
    // One change to record 3 of C:SUBINV.DAT whose new bytes are AB FF.
    const ChangeNote note{"sale of invoice 7", {{"C:SUBINV.DAT", 3, {0, 1}, {0xAB, 0xFF}}}};
    const std::string text = encodeChangeNote(note);
    const auto read = decodeChangeNote(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->title, note.title);
    ASSERT_EQ(read->changes.size(), 1u);
    EXPECT_EQ(read->changes[0].after, note.changes[0].after);
    // Cutting the text at every seventh character, up to the last, must make decoding fail rather
    // than yield part of a note.
    for (std::size_t cut = 0; cut + 1 < text.size(); cut += 7)
        EXPECT_FALSE(decodeChangeNote(text.substr(0, cut))) << cut;
    EXPECT_TRUE(decodeChangeNote(text.substr(0, text.size() - 1))); // the last line end
}

} // namespace
} // namespace vantro::records
