#include "tools/demo_store.h"

#include <array>
#include <cmath>
#include <string>

namespace vantro::tools {
namespace {

// A fixed pseudo-random sequence, so the demo store has the same bytes every time.
class Sequence {
  public:
    int next(int bound) {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) % static_cast<unsigned>(bound));
    }

  private:
    unsigned state_ = 19861123u;
};

float cents(int amount) {
    return static_cast<float>(amount) / 100.0f;
}

// November of a common year: day 305 is 1 November.
constexpr int kFirstDay = 305;
constexpr int kDays = 30;
constexpr int kDemoYear = 26;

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
    const char* prefix;
    std::array<const char*, 6> titles;
    int basePrice; // cents
};

const std::array<Category, 5> kCategories = {{
    {'M',
     "MOVIE",
     {"WESTERN DOUBLE FEATURE", "space rescue", "HAUNTED LAKE", "CITY DETECTIVE", "OCEAN JOURNEY",
      "FAMILY HOLIDAY"},
     2995},
    {'G',
     "GAME",
     {"GALAXY RAIDERS", "MAZE RUNNER", "TENNIS PRO", "CASTLE QUEST", "RACING CHAMP", "word puzzle"},
     3495},
    {'V',
     "VCR",
     {"VIDEO RECORDER 2-HEAD", "VIDEO RECORDER 4-HEAD", "PORTABLE PLAYER", "REMOTE CONTROL",
      "TUNER UNIT", "CAMERA ADAPTER"},
     39995},
    {'T',
     "TAPE",
     {"BLANK TAPE T-120", "BLANK TAPE T-160", "HEAD CLEANER", "TAPE REWINDER", "STORAGE CASE",
      "LABEL SET"},
     795},
    {'A',
     "ACC",
     {"ANTENNA CABLE", "RF SWITCH", "DUST COVER", "JOYSTICK", "BATTERY PACK", "ZOOM LENS"},
     1295},
}};

std::vector<records::CustomerRecord> makeCustomers(Sequence& random) {
    std::vector<records::CustomerRecord> customers;
    for (int n = 1; n <= 60; ++n) {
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
        if (n % 9 == 0) {
            c.taxNumber = static_cast<std::int16_t>(1000 + n);
            c.taxNumberPart2 = static_cast<std::int16_t>(n % 7);
            c.remarks2 = "TAX EXEMPT - CHURCH GROUP";
        }
        if (n % 7 == 0) c.remarks1 = "VIP";
        if (n % 11 == 0) c.remarks3 = "NO CHQS";
        if (n % 13 == 0) c.customerNumber = 0; // deleted by the customer maintenance
        customers.push_back(c);
    }
    return customers;
}

std::vector<records::InventoryRecord> makeInventory(Sequence& random) {
    std::vector<records::InventoryRecord> items;
    for (int i = 0; i < 120; ++i) {
        const Category& cat = kCategories[static_cast<std::size_t>(i % 5)];
        int serial = i / 5;
        records::InventoryRecord item;
        item.itemNumber = std::string(1, cat.letter) + std::to_string(1000 + i);
        std::string title = cat.titles[static_cast<std::size_t>(serial % 6)];
        item.description = serial < 6 ? title : title + " " + std::to_string(serial / 6 + 1);
        item.quantityInStock = static_cast<std::int16_t>(random.next(12));
        item.serialRemarks = cat.letter == 'V' ? "SN " + std::to_string(40000 + i * 37) : "";
        item.taxRate = 7;
        item.quantityOnOrder = static_cast<std::int16_t>(random.next(3) * 2);
        item.reorderPoint = 2;
        item.reorderQuantity = 6;
        item.mtdUnitsSold = static_cast<std::int16_t>(random.next(9));
        item.ytdUnitsSold = static_cast<std::int16_t>(item.mtdUnitsSold + random.next(60));
        int price = cat.basePrice + 100 * random.next(10);
        item.priceA = cents(price);
        item.priceB = cents(price - price / 10);
        item.priceC = cents(price - price / 5);
        item.unitCost = cents(price * 55 / 100);
        item.highQuantity = static_cast<std::int16_t>(item.quantityInStock + random.next(5));
        item.dollarUnit = cents(price / 20);
        item.vendorNumber = static_cast<float>(100 + i % 4);
        item.mtdSalesAmount = item.priceA * static_cast<float>(item.mtdUnitsSold);
        item.ytdSalesAmount = item.priceA * static_cast<float>(item.ytdUnitsSold);
        if (i % 17 == 16) item.itemNumber = "DELETED" + std::to_string(i);
        items.push_back(item);
    }
    return items;
}

// One entry of each way to pay, in turn, plus payments and charges on account.
records::JournalRecord makeEntry(Sequence& random, int index, int day, int customers) {
    records::JournalRecord e;
    e.customerNumber = static_cast<std::int16_t>(1 + random.next(customers));
    if (e.customerNumber % 13 == 0)
        e.customerNumber = static_cast<std::int16_t>(e.customerNumber - 1);
    e.dayOfYear = static_cast<std::int16_t>(day);
    int sale = 500 + random.next(9000);
    int tax = sale * 7 / 100;
    float total = cents(sale + tax);
    e.invoiceNumber = static_cast<float>(10000 + index);
    switch (index % 8) {
    case 0:
        e.cash = total;
        break;
    case 1:
        e.visa = total;
        break;
    case 2:
        e.masterCharge = total;
        break;
    case 3:
        e.cheque = total;
        break;
    case 4:
        e.charge = total;
        break; // a sale on account
    case 5:
        e.cash = cents(sale / 2); // part cash, part cheque
        e.cheque = total - e.cash;
        break;
    case 6: // a payment on account
        e.charge = -cents(1000 + 500 * random.next(10));
        e.invoiceNumber = 0;
        e.customerNumber = static_cast<std::int16_t>(1 + (index % 12));
        return e;
    default: // a debit to the account
        e.charge = cents(1500 + 250 * random.next(8));
        e.invoiceNumber = 0;
        return e;
    }
    e.sales = cents(sale);
    e.tax = cents(tax);
    return e;
}

std::vector<records::JournalRecord> makeJournal(Sequence& random, int customers) {
    std::vector<records::JournalRecord> journal;
    int index = 0;
    for (int day = kFirstDay; day < kFirstDay + kDays; ++day) {
        int entries = 2 + random.next(4);
        for (int k = 0; k < entries; ++k)
            journal.push_back(makeEntry(random, index++, day, customers));
    }
    // An entry with tax only, and two voided (purged) entries.
    records::JournalRecord taxOnly;
    taxOnly.customerNumber = 3;
    taxOnly.dayOfYear = static_cast<std::int16_t>(kFirstDay + kDays - 1);
    taxOnly.tax = 1.25f;
    taxOnly.invoiceNumber = static_cast<float>(10000 + index);
    journal.push_back(taxOnly);
    journal[5].dayOfYear = 0;
    journal[40].dayOfYear = 0;
    return journal;
}

// Balances follow the entries on account, as the journal maintenance posts them.
void settleBalances(std::vector<records::CustomerRecord>& customers,
                    const std::vector<records::JournalRecord>& journal) {
    for (const auto& e : journal) {
        if (e.dayOfYear == 0 || e.charge == 0) continue;
        auto& c = customers[static_cast<std::size_t>(e.customerNumber - 1)];
        c.balance += e.charge;
    }
}

std::vector<records::SalesItemRecord> makeSalesItems(Sequence& random, int items) {
    static const char statuses[] = {'S', 'S', 'S', 'T', 'C', 'S', 'B'};
    std::vector<records::SalesItemRecord> sales;
    for (int i = 0; i < 40; ++i) {
        records::SalesItemRecord s;
        s.status = statuses[i % 7];
        s.itemRecordNumber = static_cast<std::int16_t>(1 + random.next(items));
        s.customerNumber = static_cast<std::int16_t>(1 + random.next(60));
        s.soldMonth = 11;
        s.soldDay = static_cast<std::int16_t>(1 + i * 29 / 39);
        s.soldYear = kDemoYear;
        s.expiryMonth = 11;
        s.expiryDay = static_cast<std::int16_t>(s.soldDay + 1);
        s.expiryYear = kDemoYear;
        s.price = cents(995 + 100 * random.next(30));
        s.itemCount = static_cast<std::int16_t>(1 + random.next(3));
        if (i == 12 || i == 27) { // purged: only customer and count are kept
            s = records::SalesItemRecord{'C', 0, 0, s.customerNumber, 0, 0, 0, 0,
                                         0,   0, 0, s.itemCount};
        }
        sales.push_back(s);
    }
    return sales;
}

// The day's rentals and sales of 30 November, per category and price group.
records::CategoryTotalsSet makeDailySet(Sequence& random) {
    records::CategoryTotalsSet set;
    for (const Category& cat : kCategories) {
        std::size_t c = static_cast<std::size_t>(cat.letter - 'A');
        for (std::size_t group = 0; group < 2; ++group) {
            auto& amounts = set.records[2 * group].values;
            auto& counts = set.records[2 * group + 1].values;
            int rentals = random.next(9);
            int salesCount = random.next(4);
            counts[c] = static_cast<float>(rentals);
            counts[26 + c] = static_cast<float>(salesCount);
            amounts[c] = cents(rentals * (group == 0 ? 199 : 299));
            amounts[26 + c] = cents(salesCount * cat.basePrice);
        }
    }
    for (auto& record : set.records)
        record.dateWord = kFirstDay + kDays - 1;
    return set;
}

} // namespace

DemoStore makeDemoStore() {
    Sequence random;
    DemoStore store;
    store.customers = makeCustomers(random);
    store.inventory = makeInventory(random);
    store.journal = makeJournal(random, static_cast<int>(store.customers.size()));
    settleBalances(store.customers, store.journal);
    store.salesItems = makeSalesItems(random, static_cast<int>(store.inventory.size()));
    store.dailySet = makeDailySet(random);
    return store;
}

} // namespace vantro::tools
