/*
 * Tests the calendar helpers: buildCalendar's month lengths for a two-digit clock year, conversion
 * between month and day and day of year in both directions, month names, and reading date texts by
 * fixed character positions.
 */
#include "common/calendar.h"

#include <gtest/gtest.h>

namespace vantro::common {
namespace {

TEST(Calendar, LeapYearFollowsTheClockYear) {
    const struct {
        int year;
        int february;
    } cases[] = {{88, 29}, {87, 28}, {0, 29}, {4, 29}, {2, 28}, {96, 29}, {99, 28}};
    for (const auto& c : cases) {
        const DaysInMonth days = buildCalendar(c.year);
        EXPECT_EQ(days[1], c.february) << c.year;
        EXPECT_EQ(days[12], 0);
    }
}

TEST(Calendar, DayOfYearFromDate) {
    const DaysInMonth common = buildCalendar(87);
    const DaysInMonth leap = buildCalendar(88);
    EXPECT_EQ(dayOfYearFromDate(common, 1, 15), 15);
    EXPECT_EQ(dayOfYearFromDate(common, 12, 31), 365);
    // March 1 is day 31 + 28 + 1 = 60 in a common year and 61 in a leap year.
    EXPECT_EQ(dayOfYearFromDate(common, 3, 1), 60);
    EXPECT_EQ(dayOfYearFromDate(leap, 3, 1), 61);
    EXPECT_EQ(dayOfYearFromDate(leap, 2, 29), 60);
    // Months outside 1-12: below counts like January, above adds the whole year.
    EXPECT_EQ(dayOfYearFromDate(common, 0, 5), 5);
    EXPECT_EQ(dayOfYearFromDate(common, -7, 5), 5);
    // Month 13 adds all twelve months, 365 days, to day 1, giving 366; in a leap year month 99
    // gives 366 + 1 = 367.
    EXPECT_EQ(dayOfYearFromDate(common, 13, 1), 366);
    EXPECT_EQ(dayOfYearFromDate(leap, 99, 1), 367);
}

TEST(Calendar, DateFromDayOfYear) {
    const DaysInMonth common = buildCalendar(87);
    const DaysInMonth leap = buildCalendar(88);
    const struct {
        const DaysInMonth& days;
        int dayNumber;
        int month;
        int day;
    } cases[] = {
        {leap, 60, 2, 29}, {common, 60, 3, 1}, // an entry of 29 February read in a common year
        {common, 1, 1, 1}, {common, 32, 2, 1}, {common, 365, 12, 31}, {leap, 366, 12, 31},
    };
    for (const auto& c : cases) {
        int month = 0;
        int day = 0;
        EXPECT_TRUE(dateFromDayOfYear(c.days, c.dayNumber, month, day));
        EXPECT_EQ(month, c.month) << c.dayNumber;
        EXPECT_EQ(day, c.day) << c.dayNumber;
    }
    // Day 0, day 366 of a common year and day 400 are refused, and month and day keep the values
    // they held before the call.
    for (const int dayNumber : {0, 366, 400}) {
        int month = 7;
        int day = 4;
        EXPECT_FALSE(dateFromDayOfYear(common, dayNumber, month, day)) << dayNumber;
        EXPECT_EQ(month, 7);
        EXPECT_EQ(day, 4);
    }
}

// Every day of a common and of a leap year goes to a date and back to the same number.
TEST(Calendar, EveryDayConvertsBothWays) {
    for (const int year : {87, 88}) {
        const DaysInMonth days = buildCalendar(year);
        const int length = year == 88 ? 366 : 365;
        for (int n = 1; n <= length; ++n) {
            int month = 0;
            int day = 0;
            ASSERT_TRUE(dateFromDayOfYear(days, n, month, day));
            ASSERT_EQ(dayOfYearFromDate(days, month, day), n);
        }
    }
}

TEST(Calendar, MonthNames) {
    EXPECT_EQ(monthName(1), "Jan");
    EXPECT_EQ(monthName(7), "Jul");
    EXPECT_EQ(monthName(12), "Dec");
    // Numbers outside 1-12 give an empty name.
    EXPECT_EQ(monthName(0), "");
    EXPECT_EQ(monthName(13), "");
}

// Fields come from fixed positions whatever the separator: '07-04-1988' and '12/31/87' both give a
// two-digit year, and texts too short for a field leave it 0, as '' and '12/3' show.
TEST(Calendar, ReadsDateTexts) {
    const struct {
        const char* text;
        int month;
        int day;
        int year;
    } cases[] = {
        {"07-04-1988", 7, 4, 88},
        {"12/31/87", 12, 31, 87},
        {"01/01/00", 1, 1, 0},
        {"7/4/88", 7, 0, 88}, // characters 4 and 5 are "/8"
        {"", 0, 0, 0},
        {"1", 1, 0, 1},
        {"12/3", 12, 3, 0},
    };
    for (const auto& c : cases) {
        const DateParts date = readDateText(c.text);
        EXPECT_EQ(date.month, c.month) << c.text;
        EXPECT_EQ(date.day, c.day) << c.text;
        EXPECT_EQ(date.year, c.year) << c.text;
    }
    // readToday accepts the 29th of February and keeps the year's last two digits.
    const DateParts today = readToday("02-29-1988");
    EXPECT_EQ(today.month, 2);
    EXPECT_EQ(today.day, 29);
    EXPECT_EQ(today.year, 88);
}

} // namespace
} // namespace vantro::common
