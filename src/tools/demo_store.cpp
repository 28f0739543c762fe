/*
 * Builds a demo store by trading through one month in memory with the same record and change code
 * the programs use. makeDemoStore seeds a fixed Sequence, and Month files the starting control
 * record, customers, inventory and key index into a MemoryChangeTarget. live() then runs each day:
 * returns of due rentals, a few sales, now and then a payment on account, and the day's close into
 * the year-to-date file. Sales, returns and payments go through change notes, and a refused sale
 * or a change that does not go through throws std::logic_error. store() hands back the resulting
 * files and their control record.
 */
#include "tools/demo_store.h"

#include "records/category_totals.h"
#include "records/customer_record.h"
#include "records/index_builder.h"
#include "records/inventory_record.h"
#include "records/journal_record.h"
#include "records/memory_change_target.h"
#include "records/memory_record_files.h"
#include "records/memory_record_io.h"
#include "records/record_file.h"
#include "records/sale.h"
#include "records/sales_item_record.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace vantro::tools {
namespace {

// A fixed pseudo-random sequence, so the demo store has the same bytes every time.
class Sequence {
  public:
    // Multiplies and adds on unsigned state, which wraps modulo 2^32, then reduces the bits above
    // the lowest 16 into 0 to bound-1; bound must be positive.
    int next(int bound) {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) % static_cast<unsigned>(bound));
    }

  private:
    // Every name, price and sale in the demo follows from this seed and from the order of the
    // next() calls, so changing either changes the demo store's bytes.
    unsigned state_ = 19861123u;
};

// Example: 299 gives 2.99, to float precision.
float cents(int amount) {
    return static_cast<float>(amount) / 100.0f;
}

// November of a common year: day 305 is 1 November.
constexpr int kFirstDay = 305;
// Days 1 to 30 map to days of year 305 to 334 through dateOf.
constexpr int kDays = 30;
constexpr int kMonth = 11;
constexpr int kYear = 26;
constexpr int kCustomers = 36;
// This customer's record is written with number 0, and pickCustomer steps over it.
constexpr int kDeletedCustomer = 26;
constexpr int kFirstInvoice = 1001;
// Rentals fall due two days after the sale, so rentals of 29 and 30 November fall due in December.
constexpr int kRentalDays = 2;
// returnRentals leaves each sales item record whose number is a multiple of this out, whatever its
// due date.
constexpr int kNeverReturned = 9;
// Slots of the in-memory files while a day is closed.
constexpr int kYearSlot = 1, kYearCopySlot = 2, kKeysSlot = 3;

// makeCustomers takes last names in customer-number order, wrapping after 24, and first names at
// random.
const std::array<const char*, 24> kLastNames = {
    "ADAMS",  "ALLEN",  "BAKER",  "BROWN",  "CARTER", "CLARK",   "DAVIS", "EVANS",
    "FISHER", "GRANT",  "HARRIS", "HUGHES", "IRWIN",  "JOHNSON", "KELLY", "LEWIS",
    "MARTIN", "NELSON", "OWENS",  "PARKER", "QUINN",  "ROBERTS", "SMITH", "TAYLOR"};
const std::array<const char*, 12> kFirstNames = {"ALBERT", "RUTH",  "TOM",    "MARY",
                                                 "GEORGE", "ANNE",  "PETER",  "JOAN",
                                                 "FRANK",  "LINDA", "WALTER", "SUSAN"};
const std::array<const char*, 8> kStreets = {"MAPLE AVE", "KING ST",   "ELM DRIVE", "BOX 14",
                                             "LAKE ROAD", "PINE CRES", "MAIN ST",   "HILL ST"};
const std::array<const char*, 3> kCities = {"SPRINGFIELD, ON", "RIVERTON, ON", "OAKDALE, ON"};

struct Category {
    char letter;
    bool rented; // movies and games are rented out, the rest is sold
    std::array<const char*, 6> titles;
    int basePrice; // cents: a night's rental, or the price of an item for sale
};

// Item i takes category i % 5 and title i / 5; line() finds the category again from record number
// n as (n - 1) % 5.
const std::array<Category, 5> kCategories = {{
    {'M',
     true,
     {"WESTERN DOUBLE FEATURE", "space rescue", "HAUNTED LAKE", "CITY DETECTIVE", "OCEAN JOURNEY",
      "FAMILY HOLIDAY"},
     299},
    {'G',
     true,
     {"GALAXY RAIDERS", "MAZE RUNNER", "TENNIS PRO", "CASTLE QUEST", "RACING CHAMP", "word puzzle"},
     399},
    {'V',
     false,
     {"VIDEO RECORDER 2-HEAD", "VIDEO RECORDER 4-HEAD", "PORTABLE PLAYER", "REMOTE CONTROL",
      "TUNER UNIT", "CAMERA ADAPTER"},
     24995},
    {'T',
     false,
     {"BLANK TAPE T-120", "BLANK TAPE T-160", "HEAD CLEANER", "TAPE REWINDER", "STORAGE CASE",
      "LABEL SET"},
     795},
    {'A',
     false,
     {"ANTENNA CABLE", "RF SWITCH", "DUST COVER", "JOYSTICK", "BATTERY PACK", "ZOOM LENS"},
     1295},
}};
// Each category has six titles, so this count can be at most 5 * 6 = 30 or the title index runs
// past its array.
constexpr int kItems = 30;

std::vector<records::CustomerRecord> makeCustomers(Sequence& random) {
    std::vector<records::CustomerRecord> customers;
    // Customer n is record n of the customers file, which customer(n) relies on when reading it
    // back.
    for (int n = 1; n <= kCustomers; ++n) {
        records::CustomerRecord c;
        const char* last = kLastNames[static_cast<std::size_t>((n - 1) % 24)];
        const char* first = kFirstNames[static_cast<std::size_t>(random.next(12))];
        c.customerNumber = static_cast<std::int16_t>(n);
        c.name = std::string(last) + ", " + first;
        c.boxOrStreet = std::to_string(10 + random.next(980)) + " " +
                        kStreets[static_cast<std::size_t>(random.next(8))];
        c.cityProv = kCities[static_cast<std::size_t>(random.next(3))];
        c.postalCode = "K" + std::to_string(random.next(10)) + "A" +
                       std::to_string(random.next(10)) + "B" + std::to_string(random.next(10));
        c.telephone = "555-" + std::to_string(1000 + random.next(9000));
        // Every ninth customer gets a tax number and a tax-exempt remark: customer 9 gets 100 +
        // 207 = 307, customer 36 gets 928.
        if (n % 9 == 0) {
            c.taxNumber = static_cast<std::int16_t>(100 + 23 * n); // up to 928
            c.taxNumberPart2 = static_cast<std::int16_t>(n % 7);
            c.remarks2 = "TAX EXEMPT - CHURCH GROUP";
        }
        if (n % 7 == 0) c.remarks1 = "VIP";
        if (n % 11 == 0) c.remarks3 = "NO CHQS";
        // The record stays in the file with number 0, so the file still holds 36 records and
        // record 26 is the deleted one.
        if (n == kDeletedCustomer) c.customerNumber = 0; // deleted by the customer maintenance
        customers.push_back(c);
    }
    return customers;
}

std::vector<records::InventoryRecord> makeInventory(Sequence& random) {
    std::vector<records::InventoryRecord> items;
    for (int i = 0; i < kItems; ++i) {
        const Category& cat = kCategories[static_cast<std::size_t>(i % 5)];
        const int serial = i / 5;
        records::InventoryRecord item;
        item.itemNumber = std::string(1, cat.letter) + std::to_string(1000 + i);
        item.description = cat.titles[static_cast<std::size_t>(serial)];
        // Rented items start with 2 to 4 in stock, items for sale with 30 to 49.
        item.quantityInStock =
            static_cast<std::int16_t>(cat.rented ? 2 + random.next(3) : 30 + random.next(20));
        item.serialRemarks = cat.letter == 'V' ? "SN " + std::to_string(40000 + i * 37) : "";
        item.taxRate = 7;
        item.reorderPoint = 2;
        item.reorderQuantity = 6;
        // The base price plus 0 to 2 steps of 1.00 for rentals or 2.00 for sales. Example: a movie
        // at 299 with two steps is 499 cents, price B 499 - 49 = 450 and price C 499 - 99 = 400,
        // by integer division.
        const int price = cat.basePrice + (cat.rented ? 100 : 200) * random.next(3);
        item.priceA = cents(price);
        item.priceB = cents(price - price / 10);
        item.priceC = cents(price - price / 5);
        // Example: the 499-cent rental costs 39.92; the 24995-cent recorder costs 24995 * 55 / 100
        // = 13747 cents.
        item.unitCost = cents(cat.rented ? price * 8 : price * 55 / 100);
        item.highQuantity = static_cast<std::int16_t>(item.quantityInStock + random.next(5));
        item.dollarUnit = cents(price / 20);
        item.vendorNumber = static_cast<float>(100 + i % 4);
        // Items 12 and 25 (i % 13 == 12) get an item number starting with DELETED.
        if (i % 13 == 12) item.itemNumber = "DELETED" + std::to_string(i);
        items.push_back(item);
    }
    return items;
}

records::SaleDate dateOf(int dayOfMonth) {
    // Days past kDays roll into December with day of year 0: a rental on day 29 is due on day 31,
    // which gives 1 December.
    if (dayOfMonth > kDays) return {12, dayOfMonth - kDays, kYear, 0};
    return {kMonth, dayOfMonth, kYear, kFirstDay + dayOfMonth - 1};
}

// The month rung up, in memory, through the code the programs record with.
class Month {
  public:
    // customers_ and items_ are generated before fileStore encodes them, and their draws come
    // first in the sequence.
    Month(const records::ControlRecord& control, const records::YearToDateFile& yearToDate,
          Sequence& random)
        : random_(random), files_(records::saleFiles(control)), yearToDate_(yearToDate) {
        yearToDate_.slot = kYearSlot;
        yearToDate_.copySlot = kYearCopySlot;
        customers_ = makeCustomers(random);
        items_ = makeInventory(random);
        fileStore(control);
    }

    // Each day runs its returns of earlier rentals, then 3 to 5 sales, a payment on about half the
    // days, and the close, in that order; a different number or order of draws gives a different
    // store.
    void live() {
        for (int day = 1; day <= kDays; ++day) {
            const records::SaleDate today = dateOf(day);
            returnRentals(today);
            const int sales = 3 + random_.next(3);
            for (int s = 0; s < sales; ++s)
                ringUp(today);
            if (random_.next(2) == 0) takePayment(today);
            closeDay(today);
        }
    }

    DemoStore store() const {
        DemoStore demo;
        demo.files = target_.files;
        // The control record is decoded from the first record-length bytes of the control file,
        // which fileStore always creates; at() throws if it is missing.
        demo.control = records::decodeControlRecord(
            std::span(target_.files.at(files_.control)).first(records::kControlRecordLength));
        return demo;
    }

  private:
    void fileStore(const records::ControlRecord& control) {
        auto& files = target_.files;
        const auto encoded = records::encodeControlRecord(control);
        files[files_.control].assign(encoded.begin(), encoded.end());
        files[files_.customers] =
            records::recordFileBytes(customers_, records::encodeCustomerRecord);
        files[files_.inventory] = records::recordFileBytes(items_, records::encodeInventoryRecord);
        // operator[] creates the journal and sales item files empty, so both exist before the
        // first sale.
        files[files_.journal];
        files[files_.salesItems];

        // The key index as the index rebuild builds it, with the day's totals at zero.
        records::MemoryRecordIo data;
        // These slots belong to this local MemoryRecordIo and are separate from the class's
        // kYearSlot, kYearCopySlot and kKeysSlot.
        constexpr int kInventorySlot = 1, kCustomerSlot = 2, kIndexSlot = 3;
        data.open(kInventorySlot, records::kInventoryRecordLength, files[files_.inventory]);
        data.open(kCustomerSlot, records::kCustomerRecordLength, files[files_.customers]);
        // The index is built from the inventory and customer bytes just encoded above, so those
        // files must be filled first.
        records::IndexBuilder index(records::KeptRecords{});
        index.fileInventory(data, kInventorySlot, {});
        index.fileCustomers(data, kCustomerSlot, {});
        data.open(kIndexSlot, records::kKeyBlockLength, index.bytes());
        // Zeroed daily totals are written into the index bytes; closeDay later reads this same set
        // and resets it.
        records::writeCategoryTotalsSet(data, kIndexSlot, records::dailySetRecords,
                                        records::CategoryTotalsSet{});
        files[files_.keys] = data.bytes(kIndexSlot);
    }

    void apply(const records::ChangeNote& note) {
        // Any outcome other than done throws, so the demo never continues past a change that did
        // not go through.
        if (records::makeChange(target_, note) != records::ChangeOutcome::done)
            throw std::logic_error("the demo store's change did not go through");
    }

    records::ControlRecord control() {
        return records::decodeControlRecord(
            target_.readRecord(files_.control, records::kControlRecordLength, 1));
    }

    records::CustomerRecord customer(int n) {
        return records::decodeCustomerRecord(
            target_.readRecord(files_.customers, records::kCustomerRecordLength, n));
    }

    // A customer in use, now and then a walk-in (0).
    std::int16_t pickCustomer() {
        if (random_.next(4) == 0) return 0;
        // Draws 1 to 36 and bumps the deleted 26 to 27, so customer 27 comes up twice as often as
        // the others.
        int n = 1 + random_.next(kCustomers);
        if (n == kDeletedCustomer) ++n;
        return static_cast<std::int16_t>(n);
    }

    int pickItem() {
        for (;;) {
            // Retries until isDeleted rejects the item, which ends as long as some item is not
            // deleted.
            const int n = 1 + random_.next(kItems);
            if (!records::isDeleted(items_[static_cast<std::size_t>(n - 1)])) return n;
        }
    }

    records::SaleLine line(int itemNumber, const records::SaleDate& today) {
        const records::InventoryRecord& item = items_[static_cast<std::size_t>(itemNumber - 1)];
        const Category& cat = kCategories[static_cast<std::size_t>((itemNumber - 1) % 5)];
        records::SaleLine l;
        l.itemRecordNumber = static_cast<std::int16_t>(itemNumber);
        l.rental = cat.rented;
        // Price B about one time in three, otherwise A; price C is never used here.
        l.priceLevel = random_.next(3) == 0 ? 'B' : 'A';
        // For a rental the || short-circuits, so no number is drawn; three quarters of other lines
        // have quantity 1, the rest 2.
        l.quantity = static_cast<std::int16_t>(cat.rented || random_.next(4) != 0 ? 1 : 2);
        const float price = l.priceLevel == 'A' ? item.priceA : item.priceB;
        // Adding 0.5 before truncation rounds to the nearest cent, so a float price of 4.4999998
        // still gives 450.
        l.unitPriceCents = static_cast<std::int64_t>(price * 100.0f + 0.5f);
        l.taxRate = item.taxRate;
        l.category = cat.letter;
        if (l.rental) l.due = dateOf(today.day + kRentalDays);
        return l;
    }

    // How the customer pays what is due: each way in turn, a charge only on account.
    records::Tenders pay(const records::Sale& sale) {
        // The sale's total in cents comes from records::totalCents, and the tender chosen below
        // covers it.
        const std::int64_t total = records::totalCents(sale);
        records::Tenders t;
        // Walk-ins draw 0 to 4 and never reach the default, so only account customers pay by
        // charge.
        const int way = random_.next(sale.customerNumber == 0 ? 5 : 6);
        switch (way) {
        case 0: // cash, change from the next five dollars
            // Rounds up to the next multiple of 500 cents: 1234 gives 1500, and exactly 1500 gives
            // 2000.
            t.cash = (total / 500 + 1) * 500;
            break;
        case 1:
            t.visa = total;
            break;
        case 2:
            t.masterCharge = total;
            break;
        case 3:
            t.cheque = total;
            break;
        case 4: // split: some cash, the rest on Visa
            // Half the total in whole dollars: 1234 gives 617, then 600 cash and 634 on Visa.
            t.cash = total / 2 / 100 * 100;
            t.visa = total - t.cash;
            break;
        default:
            t.charge = total;
            break;
        }
        return t;
    }

    void ringUp(const records::SaleDate& today) {
        records::Sale sale;
        sale.customerNumber = pickCustomer();
        // Walk-ins are always taxed; a customer's record decides through isTaxable.
        sale.taxable =
            sale.customerNumber == 0 || records::isTaxable(customer(sale.customerNumber));
        // Each sale takes the next invoice number from 1001; a refused sale throws, so no number
        // is skipped.
        sale.invoiceNumber = nextInvoice_++;
        sale.today = today;
        const int lines = 1 + random_.next(3);
        for (int i = 0; i < lines; ++i)
            sale.lines.push_back(line(pickItem(), today));
        sale.tenders = pay(sale);
        // planSale gives the change note for the whole sale or a refusal, and a refusal throws.
        const records::SalePlan plan = records::planSale(target_, files_, sale);
        if (plan.refusal != records::SaleRefusal::none)
            throw std::logic_error("the demo store's sale was refused");
        apply(plan.note);
    }

    // Most rentals come back on their due date or the day after; some stay out.
    void returnRentals(const records::SaleDate& today) {
        // Walks every sales item record the control record counts; builder.record hands back each
        // record's bytes, rewritten in place on a return.
        const std::int64_t count = control().salesRecordCount;
        records::ChangeBuilder builder(target_);
        for (std::int64_t n = 1; n <= count; ++n) {
            auto& bytes = builder.record(files_.salesItems, records::kSalesItemRecordLength, n);
            records::SalesItemRecord r = records::decodeSalesItemRecord(bytes);
            // Only records with status 'B' due in November on or before today are candidates;
            // those due in December stay as they are.
            if (r.status != 'B' || r.expiryMonth != kMonth || r.expiryDay > today.day) continue;
            // Every ninth rental stays out; a few others come back a day late.
            if (n % kNeverReturned == 0 || random_.next(4) == 0) continue;
            r.status = 'T';
            const auto encoded = records::encodeSalesItemRecord(r);
            bytes.assign(encoded.begin(), encoded.end());
        }
        const records::ChangeNote note = builder.note("returns of " + std::to_string(today.day));
        // Days with no return apply nothing.
        if (!note.changes.empty()) apply(note);
    }

    // A payment on account as the journal's credit posts it: the entry with the
    // amount as a negative charge, the balance lowered by it.
    void takePayment(const records::SaleDate& today) {
        // Up to 36 random tries for a customer in use with a balance of at least 5.00; if none is
        // found, the day has no payment.
        for (int tries = 0; tries < kCustomers; ++tries) {
            const int n = 1 + random_.next(kCustomers);
            records::CustomerRecord c = customer(n);
            if (!records::isInUse(c, n) || c.balance < 5.0f) continue;
            // Half the balance in whole dollars, at least 5.00: 13.40 gives 6.00, and 9.00 gives
            // 4, raised to 5.00.
            const float amount =
                std::max(5.0f, static_cast<float>(static_cast<int>(c.balance / 2)));
            records::ControlRecord ctl = control();
            // The credit goes in as the journal's next entry, count + 1, with the customer and
            // control records in the same note.
            const std::int64_t entry = ctl.journalCount + 1;
            records::JournalRecord credit;
            credit.customerNumber = static_cast<std::int16_t>(n);
            credit.dayOfYear = static_cast<std::int16_t>(today.dayOfYear);
            credit.charge = -amount;
            c.balance += credit.charge;
            ctl.journalCount = static_cast<std::int16_t>(entry);
            records::ChangeBuilder builder(target_);
            put(builder.record(files_.journal, records::kJournalRecordLength, entry),
                records::encodeJournalRecord(credit));
            put(builder.record(files_.customers, records::kCustomerRecordLength, n),
                records::encodeCustomerRecord(c));
            put(builder.record(files_.control, records::kControlRecordLength, 1),
                records::encodeControlRecord(ctl));
            apply(builder.note("payment of customer " + std::to_string(n)));
            return;
        }
    }

    template <std::size_t N>
    static void put(std::vector<std::uint8_t>& record, const std::array<std::uint8_t, N>& bytes) {
        record.assign(bytes.begin(), bytes.end());
    }

    // The end-of-day reports' saving (and archive) of the day, then the reset of the
    // day's totals.
    void closeDay(const records::SaleDate& today) {
        records::MemoryRecordFiles files(target_.files);
        // Opens the key index as category records so the daily totals set can be read there and
        // written back.
        files.openRecords(kKeysSlot, files_.keys, static_cast<int>(records::kCategoryRecordLength));
        const records::CategoryTotalsSet day =
            records::readCategoryTotalsSet(files, kKeysSlot, records::dailySetRecords);
        // The day's totals are saved under the day of year; for the December days dateOf gives,
        // that is 0.
        records::saveDayTotals(files, yearToDate_, day, static_cast<std::int16_t>(today.dayOfYear));
        // Writes zeroed totals back, so the next day's sales start from nothing.
        records::writeSetGrowingFirst(files, kKeysSlot, records::dailySetRecords,
                                      records::CategoryTotalsSet{});
        files.closeRecords(kKeysSlot);
    }

    // Borrowed from makeDemoStore, which keeps the Sequence alive for the Month's whole life.
    Sequence& random_;
    records::SaleFiles files_;
    records::YearToDateFile yearToDate_;
    // Holds every file of the store in memory; all changes are applied to it, and store() copies
    // its files out.
    records::MemoryChangeTarget target_;
    std::vector<records::CustomerRecord> customers_;
    std::vector<records::InventoryRecord> items_;
    // Invoice numbers start at 1001 and rise by one per sale.
    std::int64_t nextInvoice_ = kFirstInvoice;
};

} // namespace

DemoStore makeDemoStore(const records::ControlRecord& control,
                        const records::YearToDateFile& yearToDate) {
    // A fresh Sequence on each call, so every call builds the same store from the same control
    // record and year-to-date file.
    Sequence random;
    Month month(control, yearToDate, random);
    month.live();
    return month.store();
}

} // namespace vantro::tools
