#include "tools/check_store.h"

#include "records/category_totals.h"
#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/journal_record.h"
#include "records/sales_item_record.h"

#include <cstdio>
#include <string>

namespace vantro::tools::check {
namespace {

// A real whose exponent byte is 0 is the value 0, but only all four bytes 0 are what
// a program writes for it: the rest of the bytes hold a mantissa no number gives.
bool isUnusualZero(std::span<const std::uint8_t> real) {
    return real[3] == 0 && (real[0] != 0 || real[1] != 0 || real[2] != 0);
}

void checkReal(const StoreFile& file, std::int64_t n, std::size_t offset, std::string_view field,
               Findings& findings) {
    const auto real = file.record(n).subspan(offset, 4);
    if (!isUnusualZero(real)) return;
    char bytes[16];
    std::snprintf(bytes, sizeof bytes, "%02X %02X %02X %02X", real[0], real[1], real[2], real[3]);
    findings.add({file.name + " record " + std::to_string(n),
                  std::string(field) + " is an unusual zero (bytes " + bytes + ")",
                  "reals that are unusual zeros"});
}

template <class Record, std::size_t N>
void checkFields(const Store& store, const StoreFile& file,
                 const std::array<records::FieldSpec<Record>, N>& fields, Findings& findings) {
    constexpr std::size_t kReal = 1; // the alternative of FieldSpec::Member that is a real
    for (std::int64_t n = 1; n <= recordsInUse(store, file); ++n) {
        for (const auto& field : fields) {
            if (field.member.index() == kReal)
                checkReal(file, n, field.offset, field.name, findings);
        }
    }
}

void checkSet(const StoreFile& file, std::int64_t n, Findings& findings) {
    if (n > file.numberedRecords()) return;
    const auto record = file.record(n);
    for (std::size_t k = 0; k < records::kCategoryValueCount; ++k) {
        // The value's name only for a finding: a full file holds 1.7 million values.
        if (isUnusualZero(record.subspan(4 * k, 4)))
            checkReal(file, n, 4 * k, "value " + std::to_string(k + 1), findings);
    }
}

} // namespace

void checkReals(const Store& store, Findings& findings) {
    checkFields(store, store.journal, records::journalRecordFields, findings);
    checkFields(store, store.customers, records::customerRecordFields, findings);
    checkFields(store, store.salesItems, records::salesItemRecordFields, findings);
    checkFields(store, store.inventory, records::inventoryRecordFields, findings);
    for (std::int64_t n : records::dailySetRecords)
        checkSet(store.index, n, findings);
    for (const StoreFile* file : {&store.yearToDate, &store.archive}) {
        for (std::int64_t n = 1; n <= file->numberedRecords(); ++n)
            checkSet(*file, n, findings);
    }
}

} // namespace vantro::tools::check
