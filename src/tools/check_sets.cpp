#include "tools/check_store.h"

#include "records/category_totals.h"

#include <string>

namespace vantro::tools::check {
namespace {

void checkSetFile(const StoreFile& file, Findings& findings) {
    if (!file.present()) return;
    const std::int64_t records = file.wholeRecords();
    const auto perSet = static_cast<std::int64_t>(records::kRecordsPerSet);
    if (records % perSet != 0) {
        findings.add({file.name, std::to_string(records) + " records, not whole sets of four",
                      "sets cut short"});
    }
    for (std::int64_t n = 1; n <= records; ++n) {
        const std::int16_t date = records::decodeCategoryRecord(file.record(n)).dateWord;
        if (date < 0 || date > 366) {
            findings.add({file.name + " record " + std::to_string(n),
                          "set date " + std::to_string(date) + " is not a day of the year",
                          "records whose set date is not a day of the year"});
        }
    }
}

} // namespace

void checkCategorySets(const Store& store, Findings& findings) {
    checkSetFile(store.yearToDate, findings);
    checkSetFile(store.archive, findings);
}

} // namespace vantro::tools::check
