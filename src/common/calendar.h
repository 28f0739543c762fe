#pragma once

#include <array>
#include <string_view>

namespace vantro::common {

// Month, day and two-digit year as read from a date text.
struct DateParts {
    int month = 0;
    int day = 0;
    int year = 0;
};

// Month = characters 1-2, day = characters 4-5, year = the last two characters,
// each read as a number; missing characters read as 0.
DateParts readDateText(std::string_view text);

// The clock's "MM-DD-YYYY" is read the same way.
inline DateParts readToday(std::string_view clockDate) {
    return readDateText(clockDate);
}

// Lengths of January to December; entry 12 is 0.
using DaysInMonth = std::array<int, 13>;

// February has 29 days when a quarter of the clock's two-digit year has no decimal
// point in the plain number form, which makes 00 a leap year too.
DaysInMonth buildCalendar(int todayYear);

// Day of the year for a month and day. Months below 2 count like January; months
// above 12 add the whole year.
int dayOfYearFromDate(const DaysInMonth& daysInMonth, int month, int day);

// Sets month and day for a day of the year; 0 or a day beyond the year leaves them
// unchanged and gives false.
bool dateFromDayOfYear(const DaysInMonth& daysInMonth, int dayNumber, int& month, int& day);

// "Jan" to "Dec" for 1 to 12; empty otherwise.
std::string_view monthName(int month);

} // namespace vantro::common
