/*
 * Keeps the year-to-date category totals file. Opening gives a file without a whole record its
 * zero set, and saving a day adds the day's set to the stored one and rewrites the file. The
 * rewrite goes through a copy in copySlot: first the archived day on an archiving drive, then the
 * new set in records 1 to 4, then the old records 5 onward. Then both slots are closed and the
 * copy is renamed over the file. Each set is written by writeSetGrowingFirst, highest record
 * first.
 */
#include "records/year_to_date_file.h"

#include <algorithm>

namespace vantro::records {
namespace {

constexpr int kRecordLength = static_cast<int>(kCategoryRecordLength);

std::int64_t wholeRecords(RecordIo& io, int slot) {
    // Integer division drops a partial record at the end, so it is neither counted nor copied.
    return io.fileLength(slot) / kRecordLength;
}

SetRecordNumbers setFrom(std::int64_t first) {
    return {first, first + 1, first + 2, first + 3};
}

// The name of the copy: the file's own drive, another extension.
std::string copyName(const YearToDateFile& file) {
    return file.drive + "SJYTDCAT.TMP";
}

} // namespace

void writeSetGrowingFirst(RecordIo& io, int slot, const SetRecordNumbers& numbers,
                          const CategoryTotalsSet& set) {
    // Encoded first, so a value the format cannot hold writes none of the records.
    std::array<std::array<std::uint8_t, kCategoryRecordLength>, kRecordsPerSet> encoded;
    for (std::size_t i = 0; i < kRecordsPerSet; ++i)
        encoded[i] = encodeCategoryRecord(set.records[i]);
    // Index of the largest record number. For setFrom(9), the numbers are 9 to 12 and record 12 is
    // written first.
    const auto highest = static_cast<std::size_t>(std::max_element(numbers.begin(), numbers.end()) -
                                                  numbers.begin());
    io.writeRecord(slot, numbers[highest], encoded[highest]);
    for (std::size_t i = 0; i < kRecordsPerSet; ++i)
        if (i != highest) io.writeRecord(slot, numbers[i], encoded[i]);
}

void openSetFile(RecordFiles& files, int slot, const std::string& name) {
    files.closeRecords(slot);
    files.openRecords(slot, name, kRecordLength);
    if (wholeRecords(files, slot) == 0)
        writeSetGrowingFirst(files, slot, yearToDateSetRecords, CategoryTotalsSet{});
}

CategoryTotalsSet addSets(const CategoryTotalsSet& a, const CategoryTotalsSet& b,
                          std::int16_t date) {
    CategoryTotalsSet sum;
    for (std::size_t r = 0; r < kRecordsPerSet; ++r) {
        for (std::size_t i = 0; i < kCategoryValueCount; ++i)
            sum.records[r].values[i] = a.records[r].values[i] + b.records[r].values[i];
        sum.records[r].dateWord = date;
    }
    return sum;
}

void replaceYearToDateSet(RecordFiles& files, const YearToDateFile& file,
                          const CategoryTotalsSet& set, bool archive) {
    const std::string copy = copyName(file);
    const std::int64_t records = wholeRecords(files, file.slot);

    // Opened empty first: a copy an earlier failure left behind goes.
    files.openEmptyRecords(file.copySlot, copy, kRecordLength);
    // At least four, so a file shorter than one set still gets records 1 to 4 and its archive
    // starts at record 5. A file of 12 whole records archives the day in records 13 to 16.
    const std::int64_t kept = std::max(records, static_cast<std::int64_t>(kRecordsPerSet));
    // The archived day first: it grows the copy to its full length in one write.
    if (archive && file.archivesDays)
        writeSetGrowingFirst(files, file.copySlot, setFrom(kept + 1), set);
    writeSetGrowingFirst(files, file.copySlot, yearToDateSetRecords, set);
    // Records 5 to kept, the earlier archived days, are copied unchanged, and the old records 1 to
    // 4 are left behind.
    for (std::int64_t r = static_cast<std::int64_t>(kRecordsPerSet) + 1; r <= kept; ++r)
        files.writeRecord(file.copySlot, r, files.readRecord(file.slot, r));
    files.closeRecords(file.copySlot);
    // Both slots are closed before the rename, and file.slot stays closed afterwards, so a caller
    // must reopen the file to use it.
    files.closeRecords(file.slot);
    files.renameFile(copy, file.name());
}

CategoryTotalsSet saveDayTotals(RecordFiles& files, const YearToDateFile& file,
                                const CategoryTotalsSet& daySet, std::int16_t date) {
    openSetFile(files, file.slot, file.name());
    const CategoryTotalsSet yearToDate =
        addSets(readCategoryTotalsSet(files, file.slot, yearToDateSetRecords), daySet, date);
    // archive is true here, so a hard-disk file also keeps the new year-to-date set as that day's
    // archived set.
    replaceYearToDateSet(files, file, yearToDate, true);
    return yearToDate;
}

} // namespace vantro::records
