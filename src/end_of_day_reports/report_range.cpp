/*
 * Asks the two dates of a report range and turns them into the run's day numbers and heading.
 * enterReportRange calls askDate twice: the From date defaults to today and the To date to the
 * From date. askDate asks again after a refused date, and writes the default into the field when
 * the entry is left empty.
 */
#include "end_of_day_reports/report_range.h"

#include "common/field_entry.h"
#include "common/number_text.h"
#include "common/program_table.h"

#include <optional>

namespace vantro::end_of_day_reports {
namespace {

constexpr int kDateLength = 8;
constexpr int kFromPrompt = 970, kFromField = 980;
constexpr int kToPrompt = 991, kToField = 999;

// A number with its sign position and without the trailing blank.
std::string numberText(int value) {
    // plainNumber leaves a sign position in front and a blank behind, and only the blank is
    // dropped, so 5 becomes " 5".
    std::string text = common::plainNumber(static_cast<float>(value));
    text.pop_back();
    return text;
}

struct RangeDate {
    common::DateParts parts;
    std::string text;
};

// Asks one date of the range until it is empty or acceptable; nothing on Escape.
// An empty entry takes `emptyDate` and writes its text into the field.
std::optional<RangeDate> askDate(ReportRun& run, common::FieldEntry& entry,
                                 const common::DateParts& emptyDate) {
    for (;;) {
        entry.enterField(run.frame);
        if (entry.escaped()) return std::nullopt;
        if (entry.entryText.empty()) {
            RangeDate date{emptyDate, builtDateText(emptyDate)};
            common::locateCode(run.frame, entry.fieldPosition);
            run.screen().write(date.text);
            return date;
        }
        common::DateParts typed = common::readDateText(entry.entryText);
        // An accepted date keeps the text exactly as typed, not a rebuilt one, so the heading
        // shows what was entered.
        if (acceptableDate(typed)) return RangeDate{typed, entry.entryText};
        // Wipe the refused text, the cell behind the field included.
        common::locateCode(run.frame, entry.fieldPosition);
        // kDateLength + 2 gives 10 blanks; the loop then asks again at the same field.
        run.screen().write(std::string(static_cast<std::size_t>(kDateLength + 2), ' '));
    }
}

} // namespace

std::string builtDateText(const common::DateParts& date) {
    return numberText(date.month) + "/" + numberText(date.day) + "/" + numberText(date.year);
}

bool acceptableDate(const common::DateParts& date) {
    return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31;
}

void enterReportRange(ReportRun& run) {
    common::FieldEntry entry;
    entry.fieldLength = kDateLength;
    // Only '/' and the digits lie in this character range, so a date is typed as digits and
    // slashes.
    entry.lowestCharacter = '/';
    entry.highestCharacter = '9';
    entry.leadCharacter = 0;
    for (;;) {
        entry.promptText = "From Date";
        entry.promptPosition = kFromPrompt;
        entry.fieldPosition = kFromField;
        const common::DateParts today = common::readToday(run.frame.machine().clock.dateText());
        std::optional<RangeDate> first = askDate(run, entry, today);
        if (!first) run.frame.startProgram(common::program::kObrin);
        // The heading is assigned here, not appended to, so asking again after Escape at the To
        // date starts a fresh heading.
        run.rangeHeading = "From " + first->text + " To ";
        run.fromDay =
            common::dayOfYearFromDate(run.daysInMonth, first->parts.month, first->parts.day);

        entry.promptText = "To Date";
        entry.promptPosition = kToPrompt;
        entry.fieldPosition = kToField;
        std::optional<RangeDate> last = askDate(run, entry, first->parts);
        if (!last) continue;
        run.rangeHeading += last->text;
        run.toDay = common::dayOfYearFromDate(run.daysInMonth, last->parts.month, last->parts.day);
        // A range of one day is the daily report; 5/1 to 5/3 gives two different day numbers and
        // so a period.
        run.periodReport = run.toDay != run.fromDay;
        run.screen().locate(23, 1);
        run.screen().write(std::string(79, ' '));
        return;
    }
}

} // namespace vantro::end_of_day_reports
