/*
 * Draws the clock in the screen's upper right: the labels start at column 49 and the values at
 * column 54, with the time on row 1 and the date on row 2. showClock writes both labels and then
 * the date through showClockDate, which can also be called alone to redraw just the date.
 */
#include "startup_date_time/startup_run.h"

namespace vantro::startup_date_time {

void showClock(StartupRun& run) {
    platform::Screen& screen = run.frame.screen();
    const platform::Clock& clock = run.frame.machine().clock;
    screen.locate(1, 49);
    screen.write("Time:" + clock.timeText());
    screen.endLine();
    screen.locate(2, 49);
    screen.write("Date:");
    screen.endLine();
    showClockDate(run);
}

void showClockDate(StartupRun& run) {
    // "MM-DD-YYYY" shown with the last two digits of the year.
    const std::string date = run.frame.machine().clock.dateText();
    run.frame.screen().locate(2, 54);
    run.frame.screen().write(date.substr(0, 6) + date.substr(8, 2));
}

} // namespace vantro::startup_date_time
