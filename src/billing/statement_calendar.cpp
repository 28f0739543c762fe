/*
 * Turns yearless journal days into ages and printed dates relative to one statement date. The
 * constructor builds month-length tables for the statement's year and the year before, once, and
 * later calls use them to tell which year a day belongs to.
 */
#include "billing/statement_calendar.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace vantro::billing {
namespace {

constexpr int kYearsPerCentury = 100;

int yearBefore(int twoDigitYear) {
    // Wraps around the century, so year 00 gives 99.
    return (twoDigitYear + kYearsPerCentury - 1) % kYearsPerCentury;
}

} // namespace

StatementCalendar::StatementCalendar(const common::DateParts& date)
    : date_(date), thisYear_(common::buildCalendar(date.year)),
      lastYear_(common::buildCalendar(yearBefore(date.year))),
      statementDay_(common::dayOfYearFromDate(thisYear_, date.month, date.day)),
      daysInLastYear_(std::accumulate(lastYear_.begin(), lastYear_.end(), 0)) {}

int StatementCalendar::ageInDays(std::int16_t journalDay) const {
    // For example, with statement day 10, journal day 360 and a 365-day last year, the age is 10 +
    // 365 - 360 = 15.
    const int age = inLastYear(journalDay) ? statementDay_ + daysInLastYear_ - journalDay
                                           : statementDay_ - journalDay;
    // A day beyond any year (a damaged record) counts as today's.
    return std::max(age, 0);
}

std::string StatementCalendar::dateText(std::int16_t journalDay) const {
    const bool lastYear = inLastYear(journalDay);
    common::DateParts date{0, 0, lastYear ? yearBefore(date_.year) : date_.year};
    // Day 0 and days past the end of the chosen year both give blanks, which matches the width of
    // "MM/DD/YY".
    if (journalDay < 1 || !common::dateFromDayOfYear(lastYear ? lastYear_ : thisYear_, journalDay,
                                                     date.month, date.day))
        return std::string(8, ' ');
    return billing::dateText(date);
}

std::string dateText(const common::DateParts& date) {
    char text[16];
    // Taking each part modulo 100 keeps it to two digits.
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", date.month % 100, date.day % 100,
                  date.year % 100);
    return text;
}

bool isRealDate(const common::DateParts& date) {
    if (date.month < 1 || date.month > 12) return false;
    // The year decides whether February has 28 or 29 days.
    const common::DaysInMonth days = common::buildCalendar(date.year);
    return date.day >= 1 && date.day <= days[static_cast<std::size_t>(date.month - 1)];
}

} // namespace vantro::billing
