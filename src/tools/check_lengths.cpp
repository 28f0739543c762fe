/*
 * Turns the sizes of the loaded store files, and the two counts in the control record, into
 * findings: a partial last record, whole records past the last reachable record number, counts
 * outside 0 to a file's records, and a control file of more than one record. Both entry points
 * need the decoded control record and do nothing without it.
 */
#include "tools/check_store.h"

#include <string>

namespace vantro::tools::check {
namespace {

// The remainder of the size divided by the record length is the partial record. For example, 300
// bytes of 128-byte records leave 300 % 128 = 44 bytes, and the repair cuts the file back to its
// whole records.
void checkLength(const StoreFile& file, Findings& findings) {
    if (!file.present()) return;
    const std::size_t partial = file.bytes->size() % file.recordLength;
    if (partial != 0) {
        findings.add({file.name,
                      "a partial last record of " + std::to_string(partial) + " bytes behind " +
                          std::to_string(file.wholeRecords()) + " whole records",
                      "partial records", Repair::cutPartialRecord});
    }
}

// Records behind the last record number: walked by no program, and kept by the repair
// only in the copy of the original it makes.
void checkNumbering(const StoreFile& file, Findings& findings) {
    // An absent file has no bytes, so both counts are 0 and nothing is reported. For sets,
    // numberedRecords stops at the last whole set, so records of a set that the last number
    // reaches only in part count as unnumbered too.
    const std::int64_t unnumbered = file.wholeRecords() - file.numberedRecords();
    if (unnumbered <= 0) return;
    const bool sets = file.recordsPerSet > 1;
    findings.add({file.name,
                  std::to_string(unnumbered) + (unnumbered == 1 ? " record" : " records") +
                      " behind record " + std::to_string(file.numberedRecords()) +
                      (sets ? ", where the last set a record number reaches ends"
                            : ", the last a record number reaches") +
                      ": the programs never read them; --repair cuts them off, keeping them "
                      "in its copy of the original",
                  "records no number reaches", Repair::cutUnnumberedRecords});
}

void checkCount(const StoreFile& file, std::string_view field, std::int16_t count,
                Findings& findings) {
    if (!file.present()) return;
    const std::string what = std::string(field) + " " + std::to_string(count);
    // The finding is filed under CONTROL.DAT, where the count is stored, so the lowerCount repair
    // applies to the control file. A negative count gets no repair.
    if (count < 0) {
        findings.add({"CONTROL.DAT", what + " is below 0", "counts"});
    } else if (count > file.wholeRecords()) {
        findings.add({"CONTROL.DAT",
                      what + " is beyond the " + std::to_string(file.wholeRecords()) +
                          " records of " + file.name,
                      "counts", Repair::lowerCount});
    }
}

} // namespace

void checkRecordLengths(const Store& store, Findings& findings) {
    if (!store.controlRecord) return; // too short to hold its record: told already
    for (const StoreFile* file :
         {&store.control, &store.journal, &store.customers, &store.salesItems, &store.inventory,
          &store.index, &store.yearToDate, &store.archive})
        checkLength(*file, findings);
    // CONTROL.DAT is left out here, and its records past the first are reported as extra records
    // below instead.
    for (const StoreFile* file :
         {&store.journal, &store.customers, &store.salesItems, &store.inventory, &store.index,
          &store.yearToDate, &store.archive})
        checkNumbering(*file, findings);
    // The settings are one record; the programs read nothing behind it.
    if (store.control.wholeRecords() > 1) {
        findings.add({"CONTROL.DAT",
                      std::to_string(store.control.wholeRecords()) +
                          " records; the settings are one record of 128 bytes",
                      "extra records"});
    }
}

void checkCounts(const Store& store, Findings& findings) {
    if (!store.controlRecord) return;
    checkCount(store.journal, "journalCount", store.controlRecord->journalCount, findings);
    checkCount(store.salesItems, "salesRecordCount", store.controlRecord->salesRecordCount,
               findings);
}

} // namespace vantro::tools::check
