/*
 * Asks the questions of a global replacement and stores the answers in run.range: the value to
 * search for, the value to put in its place, and which records to change, by record numbers or by
 * category letters. Each question asks one field and returns the next step. askReplacement loops
 * over the steps until kDone, so Escape on a question returns to the one before it and a refused
 * answer returns the same step. run.choice must already hold the menu choice, since only a
 * tax-rate replacement is checked against the 2-byte range.
 */
#include "common/number_text.h"
#include "common/program_table.h"
#include "common/screen_text.h"
#include "inventory_update/inventory_functions.h"

#include <cmath>
#include <limits>
#include <string>

namespace vantro::inventory_update {
namespace {

// The questions in the order Escape walks them back.
enum Step {
    kSearch,
    kReplacement,
    kRangeKind,
    kStartItem,
    kEndItem,
    kStartCategory,
    kEndCategory,
    // Reached only from the last question of either range kind.
    kDone
};

constexpr int kDecimalFirst = '.'; // "." to "9", which lets "/" through as well
constexpr int kDecimalLast = '9';

std::string withBlankLine(const char* prompt) {
    // Appending the frame's blank line after the prompt overwrites whatever an earlier, longer
    // text left further along that row.
    return std::string(prompt) + common::Frame::kBlankLine;
}

// A tax rate is a 2-byte integer: the replacement rounds half away from zero and must
// fit.
bool fitsTaxRate(float value) {
    // Rounding first means 32767.4 becomes 32767 and fits, while 32767.5 becomes 32768 and is
    // refused; -32768.5 becomes -32769 and is refused.
    const float rounded = std::round(value);
    return rounded >= std::numeric_limits<std::int16_t>::min() &&
           rounded <= std::numeric_limits<std::int16_t>::max();
}

// Says why a typed value is asked again.
void showRangeExceeded(InventoryRun& run) {
    common::writeAt(run.frame, 16, 1, withBlankLine("RANGE EXCEEDED !!!"));
    common::briefPause(run.frame);
}

// A typed letter, or `fallback` for Enter alone.
int letterOr(const common::FieldEntry& entry, int fallback) {
    // Only the first character counts, as the category fields are one character long.
    return entry.entryText.empty() ? fallback : static_cast<unsigned char>(entry.entryText[0]);
}

// A typed record number of at most four digits.
std::int64_t recordNumber(const common::FieldEntry& entry) {
    return static_cast<std::int64_t>(entry.entryValue);
}

Step askSearch(InventoryRun& run) {
    run.entry.ask(run.frame, {.fieldLength = 6,
                              .promptText = withBlankLine("Search for (%$)"),
                              .promptPosition = common::screenCode(15, 1),
                              .fieldPosition = common::screenCode(15, 16),
                              .lowestCharacter = kDecimalFirst,
                              .highestCharacter = kDecimalLast,
                              .leadCharacter = ' '});
    // The first question has no earlier one to go back to, so Escape here starts the TRISKA
    // program again.
    if (run.entry.escaped()) run.frame.startProgram(common::program::kTriska);
    // The value is kept as a 4-byte real, the width of the real fields it is later compared with
    // for exact equality.
    run.range.searchValue = common::toSingle(run.entry.entryValue);
    return kReplacement;
}

Step askReplacementValue(InventoryRun& run) {
    run.entry.ask(run.frame, {.fieldLength = 6,
                              .promptText = "Replace with (%$)",
                              .promptPosition = common::screenCode(15, 42),
                              .fieldPosition = common::screenCode(15, 59),
                              .lowestCharacter = kDecimalFirst,
                              .highestCharacter = kDecimalLast});
    if (run.entry.escaped()) return kSearch;
    const float value = common::toSingle(run.entry.entryValue);
    // Only a tax-rate replacement is range checked; prices and cost take any typed value.
    if (run.choice == kTaxRate && !fitsTaxRate(value)) {
        showRangeExceeded(run);
        return kReplacement;
    }
    run.range.replacementValue = value;
    return kRangeKind;
}

Step askRangeKind(InventoryRun& run) {
    run.entry.ask(run.frame,
                  {.fieldLength = 1,
                   .promptText = withBlankLine("Change entire (C)ategory or selected (I)tems"),
                   .promptPosition = common::screenCode(16, 1),
                   .fieldPosition = common::screenCode(16, 46),
                   .lowestCharacter = 'C',
                   .highestCharacter = 'I',
                   .leadCharacter = 'I'});
    if (run.entry.escaped()) return kReplacement;
    // The field admits C through I, but only C itself selects categories; any other answer, Enter
    // alone included, selects record numbers.
    run.range.categoryMode = run.entry.entryText == "C";
    return run.range.categoryMode ? kStartCategory : kStartItem;
}

Step askStartItem(InventoryRun& run) {
    run.entry.ask(run.frame, {.fieldLength = 4,
                              .promptText = withBlankLine("Start Item #"),
                              .promptPosition = common::screenCode(16, 1),
                              .fieldPosition = common::screenCode(16, 13),
                              .lowestCharacter = '0',
                              .highestCharacter = '9'});
    if (run.entry.escaped()) return kRangeKind;
    run.range.startRecord = recordNumber(run.entry);
    // A start of 0 means the first record.
    if (run.range.startRecord == 0) run.range.startRecord = 1;
    return kEndItem;
}

Step askEndItem(InventoryRun& run) {
    run.entry.ask(run.frame, {.fieldLength = 4,
                              .promptText = "End Item #",
                              .promptPosition = common::screenCode(16, 50),
                              .fieldPosition = common::screenCode(16, 60),
                              .lowestCharacter = '0',
                              .highestCharacter = '9'});
    if (run.entry.escaped()) return kStartItem;
    run.range.endRecord = recordNumber(run.entry);
    // An end of 0 means the last record. A start beyond the end is not refused; it gives a range
    // the replacement loop never enters.
    if (run.range.endRecord == 0) run.range.endRecord = run.recordCount;
    // Only the end is asked again after this message; the start keeps its answer.
    if (run.range.endRecord > run.recordCount) {
        showRangeExceeded(run);
        return kEndItem;
    }
    return kDone;
}

Step askStartCategory(InventoryRun& run) {
    run.entry.ask(run.frame, {.fieldLength = 1,
                              .promptText = withBlankLine("Start Category"),
                              .promptPosition = common::screenCode(16, 1),
                              .fieldPosition = common::screenCode(16, 16),
                              .lowestCharacter = 'A',
                              .highestCharacter = 'Z',
                              .leadCharacter = 'A'});
    if (run.entry.escaped()) return kRangeKind;
    // Enter alone takes A, the lowest letter.
    run.range.lowCategory = letterOr(run.entry, 'A');
    return kEndCategory;
}

Step askEndCategory(InventoryRun& run) {
    run.entry.ask(run.frame, {.fieldLength = 1,
                              .promptText = withBlankLine("End Category"),
                              .promptPosition = common::screenCode(16, 42),
                              .fieldPosition = common::screenCode(16, 55),
                              .lowestCharacter = 'A',
                              .highestCharacter = 'Z',
                              .leadCharacter = 'Z'});
    if (run.entry.escaped()) return kStartCategory;
    // Enter alone takes Z, the highest letter; a start letter above the end letter leaves no
    // category inside the range.
    run.range.highCategory = letterOr(run.entry, 'Z');
    // Category mode covers the whole file, and the replacement skips records whose category lies
    // outside the letters.
    run.range.startRecord = 1;
    run.range.endRecord = run.recordCount;
    return kDone;
}

} // namespace

void askReplacement(InventoryRun& run) {
    // Rows from 15 down are cleared so the questions start on an empty message area.
    clearFromRow(run, 15);
    Step step = kSearch;
    while (step != kDone) {
        switch (step) {
        case kSearch:
            step = askSearch(run);
            break;
        case kReplacement:
            step = askReplacementValue(run);
            break;
        case kRangeKind:
            step = askRangeKind(run);
            break;
        case kStartItem:
            step = askStartItem(run);
            break;
        case kEndItem:
            step = askEndItem(run);
            break;
        case kStartCategory:
            step = askStartCategory(run);
            break;
        // Only kEndCategory reaches the default, since the loop stops at kDone.
        default:
            step = askEndCategory(run);
            break;
        }
    }
}

} // namespace vantro::inventory_update
