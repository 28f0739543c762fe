/*
 * Runs the start-of-day program: it starts the frame, sets the clock to the proposed next date,
 * draws the clock and steps through the questions until a step returns Done. It then sends the
 * printer its start codes and starts the sales screen program. ask maps each Step to the function
 * that asks it, and that function returns the next Step.
 */
#include "startup_date_time/holverd.h"

#include "common/program_table.h"
#include "startup_date_time/startup_run.h"

namespace vantro::startup_date_time {
namespace {

Step ask(StartupRun& run, Step step) {
    switch (step) {
    case Step::TimeQuestion:
        return askTimeQuestion(run);
    case Step::DateQuestion:
        return askDateQuestion(run);
    case Step::Month:
        return askMonth(run);
    case Step::Day:
        return askDay(run);
    case Step::Year:
        return askYear(run);
    case Step::Hour:
        return askHour(run);
    case Step::Minute:
        return askMinute(run);
    case Step::Done:
        break;
    }
    // Done, or any value no case handles, ends the question loop.
    return Step::Done;
}

} // namespace

void runHolverd(platform::Machine& machine) {
    StartupRun run(machine);
    run.frame.startUp();
    // Runs before showClock so the date drawn is the proposed one.
    proposeNextDate(run);
    showClock(run);
    for (Step step = Step::TimeQuestion; step != Step::Done;)
        step = ask(run, step);
    sendStartOfDayCodes(run);
    run.frame.startProgram(common::program::kGastol);
}

} // namespace vantro::startup_date_time
