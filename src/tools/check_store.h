#pragma once

#include "platform/pc/disk.h"
#include "records/control_record.h"
#include "tools/check_findings.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The store as the check sees it: each record file read whole, and the checks, one
// group of them per source file.
namespace vantro::tools::check {

// One record file: its name as the suite opens it and its bytes, when it could be read.
struct StoreFile {
    std::string name; // "JOURNAL.DAT", "C:CUSTFILE.DAT"
    std::size_t recordLength = 0;
    std::optional<std::vector<std::uint8_t>> bytes = {};
    std::int64_t recordsPerSet = 1; // 4 for the category totals, which come in sets

    bool present() const { return bytes.has_value(); }
    std::int64_t wholeRecords() const;
    // The whole records up to the end of the last set a record number reaches (record
    // 32767 in most files): those the programs read.
    std::int64_t numberedRecords() const;
    // Record n (1 to wholeRecords()).
    std::span<const std::uint8_t> record(std::int64_t n) const;
};

struct Store {
    StoreFile control;
    // Nothing when CONTROL.DAT could not be read as a record: the other files cannot be
    // found without it, and none of them is read.
    std::optional<records::ControlRecord> controlRecord;
    StoreFile journal, customers, salesItems, inventory, index;
    StoreFile yearToDate, archive; // present only when there is one to check
};

// Reads every file and reports what is missing, cut short or named on a drive the
// machine cannot have. Throws std::runtime_error when a file cannot be read.
Store loadStore(platform::Disk& disk, Findings& findings);

// A partial last record in any file, and records behind the last record number.
void checkRecordLengths(const Store& store, Findings& findings);
// The counts in CONTROL.DAT against the records present.
void checkCounts(const Store& store, Findings& findings);
// Journal days, sales dates and customer numbers.
void checkRecordFields(const Store& store, Findings& findings);
// Reals whose bytes no number gives.
void checkReals(const Store& store, Findings& findings);
// The key index's chains and what it files.
void checkIndex(const Store& store, Findings& findings);
// The year-to-date file and its archive.
void checkCategorySets(const Store& store, Findings& findings);
// Names on one drive that differ only in the case of their letters: the programs see
// one of them, whichever the host lists first.
void checkNameCases(const platform::Disk& disk, Findings& findings);

// A sale (or void) that stopped before all its records were written: its change note.
void checkUnfinishedChange(platform::Disk& disk, Findings& findings);

// The records of a file the programs use: up to the count for the journal and the
// sales file, every numbered record for the others.
std::int64_t recordsInUse(const Store& store, const StoreFile& file);

} // namespace vantro::tools::check
