#include "startup_date_time/startup_run.h"

namespace vantro::startup_date_time {
namespace {

// A yes/no question with "Y" shown as the default.
void askYesNo(StartupRun& run, const char* prompt, int promptPosition, int fieldPosition) {
    common::FieldEntry& entry = run.entry;
    entry.fieldLength = 1;
    entry.promptText = prompt;
    entry.promptPosition = promptPosition;
    entry.fieldPosition = fieldPosition;
    entry.lowestCharacter = 'N';
    entry.highestCharacter = 'Y';
    entry.leadCharacter = 'Y';
    entry.enterField(run.frame);
}

} // namespace

Step askTimeQuestion(StartupRun& run) {
    askYesNo(run, "Use this time (Y/N)? --->", 22, 62);
    run.setTime = run.entry.entryText == "N";
    return Step::DateQuestion;
}

Step askDateQuestion(StartupRun& run) {
    askYesNo(run, "Use this date (Y/N)? --->", 86, 126);
    if (run.entry.escaped()) return Step::TimeQuestion;
    // Typing starts from the clock's date; the hour's Escape leads to the year with it.
    run.typedDate = common::readToday(run.frame.machine().clock.dateText());
    if (run.entry.entryText == "N") return Step::Month;
    return run.setTime ? Step::Hour : Step::Done;
}

} // namespace vantro::startup_date_time
