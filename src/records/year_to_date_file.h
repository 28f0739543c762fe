#pragma once

#include "records/category_totals.h"
#include "records/record_files.h"

#include <cstdint>
#include <string>

// SJYTDCAT.DAT: the year-to-date set of category totals in records 1 to 4. On a hard
// disk the same file archives each saved day: the new year-to-date set of the day is
// appended behind the last whole record, from record 5 on. (A diskette installation
// keeps its archive in a file of the same name on the archive diskette, whose records
// 1 to 4 are a zero set.)
namespace vantro::records {

inline constexpr const char* kYearToDateFileName = "SJYTDCAT.DAT";
// The first archived set: on a hard disk behind the year-to-date set, on the archive
// diskette behind its zero set.
inline constexpr std::int64_t kFirstArchivedRecord = 5;

// Where the store keeps its year-to-date file, and the slots the saving may use.
struct YearToDateFile {
    std::string drive;         // "C:" on a hard disk, "B:" on a diskette installation
    bool archivesDays = false; // a hard disk: each saved day is appended
    int slot = 0;
    int copySlot = 0;

    std::string name() const { return drive + kYearToDateFileName; }
};

// Writes a set's four records, the highest record number first: a set appended at
// the end of a file then grows the file to its full length in one write, so a full
// disk stops it before any of its records is written, never half way.
void writeSetGrowingFirst(RecordIo& io, int slot, const SetRecordNumbers& numbers,
                          const CategoryTotalsSet& set);

// Opens the file in the slot; a file without a whole record is given a zero set in
// records 1 to 4.
void openSetFile(RecordFiles& files, int slot, const std::string& name);

// The sum of two sets, value by value in single precision, dated `date`.
CategoryTotalsSet addSets(const CategoryTotalsSet& a, const CategoryTotalsSet& b,
                          std::int16_t date);

// Replaces records 1 to 4 of the year-to-date file (open in file.slot) with the set
// and, with `archive` on a file that archives days, appends the set behind the last
// whole record; then closes it. The file is written anew under a temporary name and
// takes the file's name in one rename, so a failure while writing leaves the old file
// whole: never a new year-to-date set without its archived day, nor half a set.
void replaceYearToDateSet(RecordFiles& files, const YearToDateFile& file,
                          const CategoryTotalsSet& set, bool archive);

// The end of a day's business for a store's own tools: the stored year-to-date set
// plus the day's set, dated `date`, saved (and on a hard disk archived) as the
// end-of-day reports save it. Gives the new year-to-date set.
CategoryTotalsSet saveDayTotals(RecordFiles& files, const YearToDateFile& file,
                                const CategoryTotalsSet& daySet, std::int16_t date);

} // namespace vantro::records
