/*
 * Checks single fields of the journal, sales item and customer records against their allowed
 * ranges, walking each file from record 1 through recordsInUse. Each fault becomes a finding with
 * no repair, so it is reported and left.
 */
#include "tools/check_store.h"

#include "records/customer_record.h"
#include "records/journal_record.h"
#include "records/sales_item_record.h"

#include <string>

namespace vantro::tools::check {
namespace {

// Gives "FILE record N"; Findings::add takes the text before the first blank as the file.
std::string recordOf(const StoreFile& file, std::int64_t n) {
    return file.name + " record " + std::to_string(n);
}

void checkJournal(const Store& store, Findings& findings) {
    const StoreFile& file = store.journal;
    for (std::int64_t n = 1; n <= recordsInUse(store, file); ++n) {
        const std::int16_t day = records::decodeJournalRecord(file.record(n)).dayOfYear;
        // Days 0 to 366 pass, so 0 is accepted along with every day of a leap year.
        if (day < 0 || day > 366) {
            findings.add({recordOf(file, n),
                          "day " + std::to_string(day) + " is not a day of the year",
                          "records whose day is not a day of the year"});
        }
    }
}

// The date of the sale; the expiry date is left alone, since the sales file
// maintenance itself writes day 32 there after a sale on the 31st.
void checkSales(const Store& store, Findings& findings) {
    const StoreFile& file = store.salesItems;
    for (std::int64_t n = 1; n <= recordsInUse(store, file); ++n) {
        const records::SalesItemRecord sale = records::decodeSalesItemRecord(file.record(n));
        // Months 0 to 12 and days 0 to 31 pass; each field out of range is its own finding, so one
        // record can give two.
        if (sale.soldMonth < 0 || sale.soldMonth > 12) {
            findings.add({recordOf(file, n),
                          "month " + std::to_string(sale.soldMonth) + " of the sale is not a month",
                          "records whose month of sale is not a month"});
        }
        if (sale.soldDay < 0 || sale.soldDay > 31) {
            findings.add({recordOf(file, n),
                          "day " + std::to_string(sale.soldDay) + " of the sale is not a day",
                          "records whose day of sale is not a day"});
        }
    }
}

void checkCustomerNumbers(const Store& store, Findings& findings) {
    const StoreFile& file = store.customers;
    for (std::int64_t n = 1; n <= recordsInUse(store, file); ++n) {
        const std::int16_t number = records::decodeCustomerRecord(file.record(n)).customerNumber;
        // A customer number must be 0 or the record's own number: record 7 may hold 0 or 7, while
        // 9 is a finding.
        if (number != 0 && number != n) {
            findings.add({recordOf(file, n),
                          "customer number " + std::to_string(number) + " is neither 0 nor " +
                              std::to_string(n),
                          "records with another record's customer number"});
        }
    }
}

} // namespace

void checkRecordFields(const Store& store, Findings& findings) {
    checkJournal(store, findings);
    checkSales(store, findings);
    checkCustomerNumbers(store, findings);
}

} // namespace vantro::tools::check
