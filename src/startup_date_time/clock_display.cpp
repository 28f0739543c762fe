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
    // "MM-DD-YYYY" shown with the last two digits of the year.
    const std::string date = clock.dateText();
    screen.locate(2, 54);
    screen.write(date.substr(0, 6) + date.substr(8, 2));
}

} // namespace vantro::startup_date_time
