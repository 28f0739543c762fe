#pragma once

#include "platform/pc/machine.h"

namespace vantro::end_of_day_reports {

// ZORBEL, the end-of-day reports program: the daily sales journal, the income
// statement, the category report with its spreadsheet export, the year-to-date pass
// and the saving, archiving and resetting of the category totals. Ends by starting
// the main menu.
void runZorbel(platform::Machine& machine);

} // namespace vantro::end_of_day_reports
