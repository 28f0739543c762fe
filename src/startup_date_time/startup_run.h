#pragma once

#include "common/calendar.h"
#include "common/field_entry.h"
#include "common/frame.h"
#include "records/sales_item_record.h"

#include <optional>
#include <string_view>

namespace vantro::startup_date_time {

inline constexpr int kSalesSlot = 1;

// The values of one run of the program.
struct StartupRun {
    explicit StartupRun(platform::Machine& machine) : frame(machine, common::startupVariant()) {}

    common::Frame frame;
    common::FieldEntry entry;
    // The operator asked to type a new time.
    bool setTime = false;
    // Month, day and two-digit year of the date being typed; the clock takes them
    // together once the year is in.
    common::DateParts typedDate;
};

// The steps of the questions and entries; each asks once and names the next.
enum class Step { TimeQuestion, DateQuestion, Month, Day, Year, Hour, Minute, Done };

// The year a two-digit year stands for: 80-99 are 19xx, 00-79 are 20xx.
int fullYear(int twoDigitYear);

// A record counts as a sale when it has the status "B" and a sale month of 1 to 12
// and a day of 0 to 31; sold, returned, cancelled and purged records never count.
bool isUsableSale(const records::SalesItemRecord& record);

// The date after a sale: 1 January of the next year after the last day of the year.
common::DateParts dayAfterSale(const records::SalesItemRecord& sale,
                               const common::DaysInMonth& daysInMonth);

// Sets the clock's date to the day after the last usable sale of SUBINV.DAT; with
// none, or when that day does not exist, the clock keeps its date.
void proposeNextDate(StartupRun& run);

// The clock's time on row 1 and its date on row 2, from column 49.
void showClock(StartupRun& run);
// The clock's date alone, at row 2, column 54.
void showClockDate(StartupRun& run);

// The questions and entries.
Step askTimeQuestion(StartupRun& run);
Step askDateQuestion(StartupRun& run);
Step askMonth(StartupRun& run);
Step askDay(StartupRun& run);
Step askYear(StartupRun& run);
Step askHour(StartupRun& run);
Step askMinute(StartupRun& run);

// Sends the two printer codes of the control record; any failure ends the program
// with "Printer fault ".
void sendStartOfDayCodes(StartupRun& run);

} // namespace vantro::startup_date_time
