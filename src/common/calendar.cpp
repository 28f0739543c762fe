/*
 * Provides date helpers. They read MM/DD/YY text into parts, build a month-length table for a
 * year, convert between day of the year and month and day, and name the months. The table's last
 * entry is 0, so sums and walks over the whole table still give the year's real length.
 */
#include "common/calendar.h"

#include "common/number_text.h"

#include <algorithm>
#include <numeric>

namespace vantro::common {

namespace {

// Characters first to last (1-based) of the text, as far as they exist.
std::string_view characters(std::string_view text, std::size_t first, std::size_t last) {
    // If the text is too short the result is empty, and substr cuts `last` to the text's end.
    if (first > text.size()) {
        return {};
    }
    return text.substr(first - 1, last - first + 1);
}

// A part is at most two characters, so its value always fits.
int readPart(std::string_view text) {
    return static_cast<int>(readNumber(text));
}

} // namespace

DateParts readDateText(std::string_view text) {
    // The year comes from the last two characters. For example, "03/15/24" gives 3, 15 and 24.
    const std::size_t lastTwo = text.size() > 2 ? text.size() - 2 : 0;
    return {readPart(characters(text, 1, 2)), readPart(characters(text, 4, 5)),
            readPart(text.substr(lastTwo))};
}

DaysInMonth buildCalendar(int todayYear) {
    DaysInMonth days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 0};
    // A year counts as leap when a quarter of it prints with no decimal point. For example, 24
    // gives 6 and counts as leap, 25 gives 6.25 and does not, and 00 gives 0 and counts as leap.
    if (plainNumber(static_cast<float>(todayYear) * 0.25f).find('.') == std::string::npos) {
        days[1] = 29;
    }
    return days;
}

int dayOfYearFromDate(const DaysInMonth& daysInMonth, int month, int day) {
    // For example, March 5 gives 31 + 28 + 5 = 64 in a plain year.
    const int monthsBefore = std::clamp(month - 1, 0, static_cast<int>(daysInMonth.size()));
    return std::accumulate(daysInMonth.begin(), daysInMonth.begin() + monthsBefore, day);
}

bool dateFromDayOfYear(const DaysInMonth& daysInMonth, int dayNumber, int& month, int& day) {
    if (dayNumber == 0) {
        return false;
    }
    // Month lengths are taken off one by one until the remainder drops below 1. For example, day
    // 60 of a leap year leaves 29 after January and 0 after February, which gives 2/29.
    int remainder = dayNumber;
    for (std::size_t i = 0; i < daysInMonth.size(); ++i) {
        remainder -= daysInMonth[i];
        if (remainder < 1) {
            month = static_cast<int>(i) + 1;
            day = daysInMonth[i] + remainder;
            return true;
        }
    }
    // A day past the year's last day matches no month.
    return false;
}

std::string_view monthName(int month) {
    static constexpr std::array<std::string_view, 12> names{
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A month outside 1 to 12 gives an empty name.
    return month >= 1 && month <= 12 ? names[static_cast<std::size_t>(month - 1)] : "";
}

} // namespace vantro::common
