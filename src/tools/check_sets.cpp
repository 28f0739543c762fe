#include "tools/check_store.h"

#include "records/category_totals.h"
#include "records/year_to_date_file.h"

#include <string>

namespace vantro::tools::check {
namespace {

constexpr auto kPerSet = static_cast<std::int64_t>(records::kRecordsPerSet);

std::int16_t dateOf(const StoreFile& file, std::int64_t n) {
    return records::decodeCategoryRecord(file.record(n)).dateWord;
}

// Record by record: whole sets, each record dated with a day of the year.
void checkRecordDates(const StoreFile& file, Findings& findings) {
    const std::int64_t records = file.wholeRecords();
    if (records % kPerSet != 0) {
        findings.add({file.name, std::to_string(records) + " records, not whole sets of four",
                      "sets cut short"});
    }
    for (std::int64_t n = 1; n <= file.numberedRecords(); ++n) {
        const std::int16_t date = dateOf(file, n);
        if (date < 0 || date > 366) {
            findings.add({file.name + " record " + std::to_string(n),
                          "set date " + std::to_string(date) + " is not a day of the year",
                          "records whose set date is not a day of the year"});
        }
    }
}

// Set by set: the four records of a set carry one date, and an archived day (from
// record 5 on, behind the year-to-date set on a hard disk or the archive diskette's
// zero set) carries the day it was saved, never 0, which a period would take for
// the day before every other.
void checkSetDates(const StoreFile& file, Findings& findings) {
    for (std::int64_t first = 1; first + kPerSet - 1 <= file.numberedRecords(); first += kPerSet) {
        const std::string where =
            file.name + " records " + std::to_string(first) + "-" + std::to_string(first + 3);
        const std::int16_t date = dateOf(file, first);
        for (std::int64_t n = first + 1; n < first + kPerSet; ++n) {
            if (dateOf(file, n) != date) {
                findings.add({where, "the records of the set carry different dates",
                              "sets whose records carry different dates"});
                break;
            }
        }
        if (first >= records::kFirstArchivedRecord && date == 0)
            findings.add({where, "an archived day dated 0", "archived days dated 0"});
    }
}

void checkSetFile(const StoreFile& file, Findings& findings) {
    if (!file.present()) return;
    checkRecordDates(file, findings);
    checkSetDates(file, findings);
}

} // namespace

void checkCategorySets(const Store& store, Findings& findings) {
    checkSetFile(store.yearToDate, findings);
    checkSetFile(store.archive, findings);
}

} // namespace vantro::tools::check
