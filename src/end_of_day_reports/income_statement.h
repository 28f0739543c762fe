#pragma once

#include "end_of_day_reports/report_run.h"

namespace vantro::end_of_day_reports {

inline constexpr const char* kIncomeMask = "$$##,###.##";

// The figures of the income statement, from the journal totals and the two service
// charge rates.
struct IncomeFigures {
    double grossIncome = 0;  // cash + cards + cheques + tax
    double grossExpense = 0; // tax + charges
    double afterExpense = 0; // gross income less charges and tax
    double visaCharge = 0;   // visaRate * Visa total
    double masterCharge = 0; // masterChargeRate * Master Charge total
    float serviceCharge = 0; // both, held in a 4-byte real
    double netIncome = 0;
};
IncomeFigures incomeFigures(const JournalTotals& totals, float visaRate, float masterChargeRate);

// Asks the two rates below the journal, then writes the statement to the printer
// (on the letterhead, with the summary range and page line) and to the screen.
void printIncomeStatement(ReportRun& run);

} // namespace vantro::end_of_day_reports
