/*
 * Turns a checked sale, or the void of an earlier one, into a change note of the record changes it
 * needs. Money stays in whole cents and becomes float dollars only when a record field is written.
 * planSale reads the control record and checks the 2-byte count limits first. It then stages on a
 * ChangeBuilder the journal entry, one sales-item record per line, inventory, the charged
 * customer's balance, the day's category totals and the new counts. planVoid reverses an entry and
 * the given lines the same way, and both note titles carry the invoice number that invoiceOfNote
 * reads back.
 */
#include "records/sale.h"

#include "records/category_totals.h"
#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/sales_item_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vantro::records {
namespace {

// Counts and record numbers live in 2-byte signed fields, so every new count is checked against
// this range.
constexpr std::int64_t kLargestCount = std::numeric_limits<std::int16_t>::max();
constexpr std::int64_t kSmallestCount = std::numeric_limits<std::int16_t>::min();
// Both titles end in kInvoiceWord followed by the number, which is what invoiceOfNote searches
// for.
constexpr std::string_view kSaleTitle = "sale of invoice ";
constexpr std::string_view kVoidTitle = "void of invoice ";
constexpr std::string_view kInvoiceWord = "invoice ";

// Divides in double and narrows once, so 1999 cents becomes the float nearest 19.99.
float dollars(std::int64_t cents) {
    return static_cast<float>(static_cast<double>(cents) / 100.0);
}

// Takes up to `amount` off a tender; what is left to take.
std::int64_t takeOff(std::int64_t& tender, std::int64_t amount) {
    // The tender is clamped to 0..amount, so amount must not be negative; a tender of 50 against
    // 80 leaves the tender at 0 and returns 30, a tender of 500 against 80 leaves 420 and returns
    // 0.
    const std::int64_t taken = std::clamp<std::int64_t>(tender, 0, amount);
    tender -= taken;
    return amount - taken;
}

bool fitsCount(std::int64_t value) {
    return value >= kSmallestCount && value <= kLargestCount;
}

template <std::size_t N>
void putRecord(std::vector<std::uint8_t>& bytes, const std::array<std::uint8_t, N>& encoded) {
    bytes.assign(encoded.begin(), encoded.end());
}

// The category's place (1 to 26), or 0 for an item of no category.
int categoryIndex(char category) {
    // '@' is the character before 'A', so 'A' gives 1 and 'Z' gives 26.
    return category >= 'A' && category <= 'Z' ? category - '@' : 0;
}

// Adds the line to the day's category records (price B: 79 and 80, price A: 81 and 82).
void addToCategoryTotals(ChangeBuilder& builder, const SaleFiles& files, const SaleLine& line,
                         int sign = 1) {
    const int c = categoryIndex(line.category);
    if (c == 0) return;
    const std::size_t first = line.priceLevel == 'B' ? 0 : 2;
    auto& amountBytes =
        builder.record(files.keys, kCategoryRecordLength, dailySetRecords[first]);
    auto& countBytes =
        builder.record(files.keys, kCategoryRecordLength, dailySetRecords[first + 1]);
    CategoryRecord amounts = decodeCategoryRecord(amountBytes);
    CategoryRecord counts = decodeCategoryRecord(countBytes);
    // The group's table holds amounts at 0-51 and counts at 52-103.
    const std::size_t amountAt = line.rental ? rentalAmountIndex(c) : salesAmountIndex(c);
    const std::size_t countAt =
        (line.rental ? rentalCountIndex(c) : salesCountIndex(c)) - kCategoryValueCount;
    // A sign of -1, as planVoid passes, takes the line back out of both records.
    amounts.values[amountAt] += dollars(sign * lineAmountCents(line));
    counts.values[countAt] += static_cast<float>(sign * line.quantity);
    putRecord(amountBytes, encodeCategoryRecord(amounts));
    putRecord(countBytes, encodeCategoryRecord(counts));
}

// All four records of the day's set carry today's date, touched by a line or not.
void dateCategoryTotals(ChangeBuilder& builder, const SaleFiles& files, int dayOfYear) {
    for (std::int64_t n : dailySetRecords) {
        auto& bytes = builder.record(files.keys, kCategoryRecordLength, n);
        CategoryRecord record = decodeCategoryRecord(bytes);
        record.dateWord = static_cast<std::int16_t>(dayOfYear);
        putRecord(bytes, encodeCategoryRecord(record));
    }
}

// False when a unit count would leave its 2-byte field.
bool addToInventory(ChangeBuilder& builder, const SaleFiles& files, const SaleLine& line,
                    int sign = 1) {
    auto& bytes = builder.record(files.inventory, kInventoryRecordLength, line.itemRecordNumber);
    InventoryRecord item = decodeInventoryRecord(bytes);
    // All three new values are checked before any is stored, so a refused line leaves the staged
    // item bytes as they were; a rental moves the sold counts but not the stock. A ytd of 32760
    // plus 10 units gives 32770, past 32767, so false.
    const std::int64_t units = sign * line.quantity;
    const std::int64_t mtd = std::int64_t{item.mtdUnitsSold} + units;
    const std::int64_t ytd = std::int64_t{item.ytdUnitsSold} + units;
    const std::int64_t stock = item.quantityInStock - (line.rental ? 0 : units);
    if (!fitsCount(mtd) || !fitsCount(ytd) || !fitsCount(stock)) return false;
    item.mtdUnitsSold = static_cast<std::int16_t>(mtd);
    item.ytdUnitsSold = static_cast<std::int16_t>(ytd);
    item.quantityInStock = static_cast<std::int16_t>(stock);
    const float amount = dollars(sign * lineAmountCents(line));
    item.mtdSalesAmount += amount;
    item.ytdSalesAmount += amount;
    putRecord(bytes, encodeInventoryRecord(item));
    return true;
}

SalesItemRecord salesRecordOf(const Sale& sale, const SaleLine& line, std::int64_t entryNumber) {
    SalesItemRecord record;
    record.status = 'B';
    record.itemRecordNumber = line.itemRecordNumber;
    // Holds the journal entry number, negated for price B: entry 17 at price B is stored as -17,
    // and saleEntryOf and planVoid read the number and level back from it.
    record.reserved = static_cast<std::int16_t>(line.priceLevel == 'B' ? -entryNumber : entryNumber);
    record.customerNumber = sale.customerNumber;
    record.soldMonth = static_cast<std::int16_t>(sale.today.month);
    record.soldDay = static_cast<std::int16_t>(sale.today.day);
    record.soldYear = static_cast<std::int16_t>(sale.today.year);
    // Only rentals get an expiry date; planVoid treats a nonzero expiry month as a rental.
    if (line.rental) {
        record.expiryMonth = static_cast<std::int16_t>(line.due.month);
        record.expiryDay = static_cast<std::int16_t>(line.due.day);
        record.expiryYear = static_cast<std::int16_t>(line.due.year);
    }
    record.price = dollars(line.unitPriceCents);
    record.itemCount = line.quantity;
    return record;
}

} // namespace

std::int64_t lineAmountCents(const SaleLine& line) {
    return line.unitPriceCents * line.quantity;
}

std::int64_t lineTaxCents(const SaleLine& line, bool taxable) {
    if (!taxable) return 0;
    constexpr std::int64_t kHalfCent = 50;
    // Rounds half up for non-negative amounts: 1999 cents at rate 6 gives (11994 + 50) / 100 = 120
    // cents.
    return (lineAmountCents(line) * line.taxRate + kHalfCent) / 100;
}

std::int64_t subtotalCents(const Sale& sale) {
    std::int64_t sum = 0;
    for (const SaleLine& line : sale.lines)
        sum += lineAmountCents(line);
    return sum;
}

// Each line's tax is rounded before summing, so the sum can differ from rounding the tax of the
// subtotal.
std::int64_t taxCents(const Sale& sale) {
    std::int64_t sum = 0;
    for (const SaleLine& line : sale.lines)
        sum += lineTaxCents(line, sale.taxable);
    return sum;
}

std::int64_t totalCents(const Sale& sale) {
    return subtotalCents(sale) + taxCents(sale);
}

std::int64_t amountDueCents(const Sale& sale) {
    return totalCents(sale) - sale.tenders.sum();
}

TenderRefusal checkTenders(const Sale& sale) {
    const Tenders& t = sale.tenders;
    // Checked in order and the first refusal wins: a charge needs a customer, a charge mixed with
    // other tenders needs them to cover more than the tax, and the tenders must reach the total.
    if (t.charge > 0 && sale.customerNumber == 0) return TenderRefusal::chargeForWalkIn;
    const std::int64_t others = t.cash + t.masterCharge + t.visa + t.cheque;
    if (t.charge > 0 && others > 0 && others <= taxCents(sale))
        return TenderRefusal::chargeWithTooLittle;
    if (amountDueCents(sale) > 0) return TenderRefusal::short_;
    // Change comes out of the cash: the other tenders alone must not exceed the total.
    if (t.sum() - t.cash > totalCents(sale)) return TenderRefusal::moreThanDue;
    return TenderRefusal::none;
}

JournalRecord saleJournalEntry(const Sale& sale) {
    // After checkTenders passes, the amount due is 0 or less, so adding it takes the change out of
    // the cash: a total of 1000 against 2000 cash leaves 1000.
    Tenders t = sale.tenders;
    t.cash += amountDueCents(sale); // the change handed back
    std::int64_t tax = taxCents(sale);
    // The tax comes off the tenders: all of it off the charge on a charge-only sale, otherwise off
    // cash, cheque, visa and masterCharge in that order and never the charge; tax the four cannot
    // cover is dropped. The full tax still goes into its own field below.
    const bool chargeOnly = t.charge > 0 && t.cash + t.masterCharge + t.visa + t.cheque == 0;
    if (chargeOnly) {
        takeOff(t.charge, tax);
    } else {
        for (std::int64_t* tender : {&t.cash, &t.cheque, &t.visa, &t.masterCharge})
            tax = takeOff(*tender, tax);
    }
    JournalRecord entry;
    entry.customerNumber = sale.customerNumber;
    entry.dayOfYear = static_cast<std::int16_t>(sale.today.dayOfYear);
    entry.cash = dollars(t.cash);
    entry.masterCharge = dollars(t.masterCharge);
    entry.visa = dollars(t.visa);
    entry.invoiceNumber = static_cast<float>(sale.invoiceNumber);
    entry.charge = dollars(t.charge);
    entry.cheque = dollars(t.cheque);
    entry.tax = dollars(taxCents(sale));
    entry.sales = dollars(subtotalCents(sale));
    return entry;
}

SaleFiles saleFiles(const ControlRecord& control) {
    SaleFiles files;
    // Each name is prefixed by its drive letter from the control record, so drive 'B' gives
    // "B:SUBINV.DAT".
    files.salesItems = std::string(1, control.salesItemDrive) + ":SUBINV.DAT";
    files.inventory = std::string(1, control.inventoryDrive) + ":INVENTRY.DAT";
    files.customers = std::string(1, control.customerDrive) + ":CUSTFILE.DAT";
    return files;
}

SalePlan planSale(ChangeTarget& target, const SaleFiles& files, const Sale& sale) {
    ControlRecord control =
        decodeControlRecord(target.readRecord(files.control, kControlRecordLength, 1));
    // A damaged count below 0 counts as an empty file, as in the maintenance programs.
    const std::int64_t journalCount = std::max<std::int64_t>(control.journalCount, 0);
    const std::int64_t salesCount = std::max<std::int64_t>(control.salesRecordCount, 0);
    const auto lineCount = static_cast<std::int64_t>(sale.lines.size());
    // Both limits are checked before anything is staged, so a full journal of 32767 entries, or a
    // sale whose new sales records would pass number 32767, returns with no note.
    if (journalCount + 1 > kLargestCount) return {SaleRefusal::journalFull, {}};
    if (salesCount + lineCount > kLargestCount) return {SaleRefusal::salesFileFull, {}};

    ChangeBuilder builder(target);
    const JournalRecord entry = saleJournalEntry(sale);
    putRecord(builder.record(files.journal, kJournalRecordLength, journalCount + 1),
                             encodeJournalRecord(entry));
    for (std::int64_t i = 0; i < lineCount; ++i) {
        const SaleLine& line = sale.lines[static_cast<std::size_t>(i)];
        putRecord(
            builder.record(files.salesItems, kSalesItemRecordLength, salesCount + 1 + i),
            encodeSalesItemRecord(salesRecordOf(sale, line, journalCount + 1)));
    }
    for (const SaleLine& line : sale.lines) {
        // A unit count out of range stops the plan here and returns with no note.
        if (!addToInventory(builder, files, line)) return {SaleRefusal::pastFileRange, {}};
    }
    // entry.charge is the charge after any tax taken off it, so only a known customer with a
    // charge left is touched.
    if (sale.customerNumber > 0 && entry.charge > 0) {
        auto& bytes = builder.record(files.customers, kCustomerRecordLength, sale.customerNumber);
        CustomerRecord customer = decodeCustomerRecord(bytes);
        customer.balance = static_cast<float>(customer.balance + accountAmount(entry));
        putRecord(bytes, encodeCustomerRecord(customer));
    }
    for (const SaleLine& line : sale.lines)
        addToCategoryTotals(builder, files, line);
    // Dating runs after the lines so that all four records carry the day even when no line has a
    // category.
    dateCategoryTotals(builder, files, sale.today.dayOfYear);

    control.journalCount = static_cast<std::int16_t>(journalCount + 1);
    control.salesRecordCount = static_cast<std::int16_t>(salesCount + lineCount);
    putRecord(builder.record(files.control, kControlRecordLength, 1),
                             encodeControlRecord(control));
    return {SaleRefusal::none, builder.note(saleNoteTitle(sale.invoiceNumber))};
}

std::int64_t saleEntryOf(const SalesItemRecord& record) {
    return std::abs(record.reserved);
}

ChangeNote planVoid(ChangeTarget& target, const SaleFiles& files, std::int64_t entryNumber,
                    const std::vector<std::int64_t>& lines) {
    ChangeBuilder builder(target);
    auto& entryBytes = builder.record(files.journal, kJournalRecordLength, entryNumber);
    JournalRecord entry = decodeJournalRecord(entryBytes);
    const double account = accountAmount(entry);
    const std::int16_t customerNumber = entry.customerNumber;
    const auto invoice = static_cast<std::int64_t>(entry.invoiceNumber);
    entry.dayOfYear = 0;
    putRecord(entryBytes, encodeJournalRecord(entry));
    for (std::int64_t n : lines) {
        auto& bytes = builder.record(files.salesItems, kSalesItemRecordLength, n);
        SalesItemRecord record = decodeSalesItemRecord(bytes);
        // Read from the target rather than the builder, only to learn the item's category.
        const auto item = decodeInventoryRecord(
            target.readRecord(files.inventory, kInventoryRecordLength, record.itemRecordNumber));
        // The line is rebuilt from the stored record: the price goes back to cents by rounding, so
        // a stored 19.99 gives 1999; a reserved of 0 counts as price A; the due date is not needed
        // to reverse.
        const SaleLine line{.itemRecordNumber = record.itemRecordNumber,
                            .rental = record.expiryMonth != 0,
                            .priceLevel = record.reserved < 0 ? 'B' : 'A',
                            .quantity = record.itemCount,
                            .unitPriceCents = std::llround(static_cast<double>(record.price) * 100),
                            .category = category(item),
                            .due = {}};
        record.status = 'C';
        putRecord(bytes, encodeSalesItemRecord(record));
        // Taking back what was added cannot leave the 2-byte range it came from.
        (void)addToInventory(builder, files, line, -1);
        addToCategoryTotals(builder, files, line, -1);
    }
    // Uses the customer and amount read from the entry before it was changed, taking back what
    // planSale added.
    if (customerNumber > 0 && account != 0) {
        auto& bytes = builder.record(files.customers, kCustomerRecordLength, customerNumber);
        CustomerRecord customer = decodeCustomerRecord(bytes);
        customer.balance = static_cast<float>(customer.balance - account);
        putRecord(bytes, encodeCustomerRecord(customer));
    }
    return builder.note(voidNoteTitle(invoice));
}

std::string saleNoteTitle(std::int64_t invoiceNumber) {
    return std::string(kSaleTitle) + std::to_string(invoiceNumber);
}

std::string voidNoteTitle(std::int64_t invoiceNumber) {
    return std::string(kVoidTitle) + std::to_string(invoiceNumber);
}

std::optional<std::int64_t> invoiceOfNote(const ChangeNote& note) {
    // Searches for the first kInvoiceWord and parses everything after it: "void of invoice 1042"
    // gives 1042, while "sale of invoice 12x", an empty number or a title without the word gives
    // nothing.
    const auto at = note.title.find(kInvoiceWord);
    if (at == std::string::npos) return std::nullopt;
    const std::string_view digits = std::string_view(note.title).substr(at + kInvoiceWord.size());
    std::int64_t invoice = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), invoice);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return invoice;
}

} // namespace vantro::records
