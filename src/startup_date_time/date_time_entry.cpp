#include "startup_date_time/startup_run.h"

#include "common/print_line.h"
#include "common/screen_text.h"

#include <optional>
#include <string>

namespace vantro::startup_date_time {
namespace {

// A two-digit field of the date and time entries and the values it accepts.
struct TwoDigitField {
    const char* prompt;
    int promptPosition;
    int fieldPosition;
    int lowest;
    int highest;
};

constexpr TwoDigitField kMonth{"Current Month (01-12)", 400, 425, 1, 12};
constexpr TwoDigitField kDay{"Current Day   (01-31)", 464, 489, 1, 31};
constexpr TwoDigitField kYear{"Current Year  (01-99)", 528, 553, 1, 99};
// The clock has no hour 24: it is asked again like any other value out of range.
constexpr TwoDigitField kHour{"Current Hour  (00-24)", 592, 617, 0, 23};
constexpr TwoDigitField kMinute{"Current Minute(00-59)", 656, 681, 0, 59};

constexpr const char* kSeparatedMask = "##\\\\";
constexpr int kMessageRow = 16;

// The typed value, asked again until it lies in the range (an empty answer never
// does); nothing on Escape.
std::optional<int> askField(StartupRun& run, const TwoDigitField& field) {
    common::FieldEntry& entry = run.entry;
    entry.fieldLength = 2;
    entry.promptText = field.prompt;
    entry.promptPosition = field.promptPosition;
    entry.fieldPosition = field.fieldPosition;
    entry.lowestCharacter = '0';
    entry.highestCharacter = '9';
    entry.leadCharacter = 0;
    for (;;) {
        entry.enterField(run.frame);
        if (entry.escaped()) return std::nullopt;
        const std::optional<int> value = entry.answerWithin(field.lowest, field.highest);
        if (!entry.entryText.empty() && value) return value;
    }
}

// A part of the clock line through the mask, with its separator behind it.
void showPart(StartupRun& run, int row, int column, int value, const char* separator) {
    run.frame.screen().locate(row, column);
    common::PrintLine line(run.frame.display());
    line.mask(separator ? kSeparatedMask : "##").number(value);
    if (separator) line.text(separator);
    line.cont();
}

std::string twoDigits(int value) {
    return std::string(value < 10 ? "0" : "") + std::to_string(value);
}

int clockField(const std::string& text, std::size_t at) {
    return std::stoi(text.substr(at, 2));
}

} // namespace

Step askMonth(StartupRun& run) {
    std::optional<int> month = askField(run, kMonth);
    if (!month) {
        // The parts typed so far never reached the clock: the date line shows it again.
        showClockDate(run);
        return Step::DateQuestion;
    }
    run.typedDate.month = *month;
    showPart(run, 2, 54, *month, "-");
    return Step::Day;
}

Step askDay(StartupRun& run) {
    std::optional<int> day = askField(run, kDay);
    if (!day) return Step::Month;
    run.typedDate.day = *day;
    showPart(run, 2, 57, *day, "-");
    return Step::Year;
}

Step askYear(StartupRun& run) {
    std::optional<int> year = askField(run, kYear);
    if (!year) return Step::Day;
    run.typedDate.year = *year;
    showPart(run, 2, 60, *year, nullptr);
    // The date is checked as a whole: a day its month does not have is asked again,
    // with the reason on the message row until a date is taken.
    const common::DateParts& date = run.typedDate;
    // A clock that cannot keep the date is the handler's disk error, not a bad date.
    platform::Clock& clock = run.frame.machine().clock;
    bool exists = true;
    if (!run.frame.attempt<bool>([&] {
            platform::Result<bool> set = clock.setDate(date.month, date.day, fullYear(date.year));
            exists = set.value;
            return set;
        })) {
        if (!exists)
            common::writeMessage(run.frame, kMessageRow, 1,
                                 twoDigits(date.month) + "-" + twoDigits(date.day) + "-" +
                                     twoDigits(date.year) + " DOES NOT EXIST !!!");
        return Step::Day;
    }
    common::writeMessage(run.frame, kMessageRow, 1, "");
    return run.setTime ? Step::Hour : Step::Done;
}

Step askHour(StartupRun& run) {
    std::optional<int> hour = askField(run, kHour);
    if (!hour) return Step::Year;
    platform::Clock& clock = run.frame.machine().clock;
    const std::string time = clock.timeText();
    run.frame.attempt<bool>(
        [&] { return clock.setTime(*hour, clockField(time, 3), clockField(time, 6)); });
    showPart(run, 1, 54, *hour, ":");
    return Step::Minute;
}

Step askMinute(StartupRun& run) {
    std::optional<int> minute = askField(run, kMinute);
    if (!minute) return Step::Hour;
    platform::Clock& clock = run.frame.machine().clock;
    const std::string time = clock.timeText();
    run.frame.attempt<bool>(
        [&] { return clock.setTime(clockField(time, 0), *minute, clockField(time, 6)); });
    showPart(run, 1, 57, *minute, ":");
    showPart(run, 1, 60, 0, nullptr);
    return Step::Done;
}

} // namespace vantro::startup_date_time
