#pragma once

#include "common/edit_mask.h"
#include "common/field_entry.h"
#include "common/frame.h"
#include "records/inventory_record.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vantro::inventory_update {

inline constexpr int kInventorySlot = 1;

// The menu choices that run a function.
enum MenuChoice {
    kUnitCost = 1,
    kPriceA = 2,
    kPriceB = 3,
    kPriceC = 4,
    kTaxRate = 5,
    kMonthEndReset = 6,
    kYearEndReset = 7,
    kDepreciation = 8,
    kReturnToInventoryMenu = 9,
};

// What a replacement looks for and where.
struct ReplacementRange {
    float searchValue = 0;
    float replacementValue = 0;
    bool categoryMode = false;
    int lowCategory = 'A';
    int highCategory = 'Z';
    std::int64_t startRecord = 1;
    std::int64_t endRecord = 0;
};

// A figure as last formatted for its place on the record display.
struct ShownFigure {
    const common::EditMask* mask = nullptr; // none: nothing formatted yet
    std::uint64_t valueBits = 0;
    std::string text;
};

// The values of one run of the program. Every function starts from a fresh run (the
// program starts itself again after each one), so nothing here outlives a function.
struct InventoryRun {
    explicit InventoryRun(platform::Machine& machine);

    common::Frame frame;
    common::FieldEntry entry;
    // Money amounts and reals, 2-byte integers and ratios on the record display.
    common::EditMask costMask{"####.##"};
    common::EditMask countMask{"#####"};
    common::EditMask percentMask{"###.##%"};
    common::EditMask recordNumberMask{"####   "};
    // The record display's figures by place, (row - 1) * 80 + column - 1: a record is
    // shown before and after its change, and a figure that did not change is not
    // formatted again.
    std::vector<ShownFigure> shownFigures =
        std::vector<ShownFigure>(static_cast<std::size_t>(16 * platform::Screen::kColumns));
    // The menu choice; 0 for Enter alone, which replaces unit costs.
    int choice = 0;
    std::int64_t recordCount = 0;
    // Records changed or handled by the function.
    float entriesDone = 0;
    // The record buffer.
    records::InventoryRecord item;
    // Records read ahead from record readAheadFirst on: the functions walk the file in
    // order, so it is read a run of records at a time. Kept as written back.
    std::int64_t readAheadFirst = 0;
    std::vector<std::uint8_t> readAhead;
    ReplacementRange range;
};

// Blanks from (row, 1) to the end of row 16.
void clearFromRow(InventoryRun& run, int row);

// Opens INVENTRY.DAT on the control record's drive and counts its records.
void openInventory(InventoryRun& run);
// Reads record n into the record buffer; false when the read failed and was skipped,
// so the buffer does not hold the record and must not be written back. Records are
// read ahead a run at a time; where a run cannot be read, each record is read alone,
// so the error handler sees exactly the records that cannot be read.
bool readItem(InventoryRun& run, std::int64_t n);
// Writes the record buffer back whole to record n and counts it as done; false when
// the error handler skipped the write, which is then not counted. `beforeHandling`
// runs once, when the write first fails, before the error handler takes it.
bool writeItem(InventoryRun& run, std::int64_t n, const std::function<void()>& beforeHandling = {});

// The common end of every function: the count, a pause, and a fresh menu.
[[noreturn]] void finishRun(InventoryRun& run);

} // namespace vantro::inventory_update
