#pragma once

#include "common/calendar.h"

#include <cstdint>
#include <string>

namespace vantro::billing {

// A journal day carries no year: on a statement it is a day of the statement's year
// when it falls on or before the statement date, else a day of the year before.
class StatementCalendar {
  public:
    // `date` is a real date; its two-digit year decides February of both years.
    explicit StatementCalendar(const common::DateParts& date);

    const common::DateParts& statementDate() const { return date_; }
    // Days from the journal day to the statement date (0 on the day itself).
    int ageInDays(std::int16_t journalDay) const;
    // "MM/DD/YY"; blanks for a day that is no day of its year.
    std::string dateText(std::int16_t journalDay) const;

  private:
    bool inLastYear(std::int16_t journalDay) const { return journalDay > statementDay_; }

    common::DateParts date_;
    common::DaysInMonth thisYear_{};
    common::DaysInMonth lastYear_{};
    int statementDay_ = 0;
    int daysInLastYear_ = 0;
};

// "MM/DD/YY" with leading zeros.
std::string dateText(const common::DateParts& date);

// A month of 1 to 12 and a day that the month has in the date's year.
bool isRealDate(const common::DateParts& date);

} // namespace vantro::billing
