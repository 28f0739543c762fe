/*
 * Produces the income statement from the journal totals that listJournal added up in run.totals.
 * The two service-charge rates are asked for first, and incomeFigures computes every figure. Each
 * line then goes to the printer when printing, and always to the screen. The statement sets
 * run.noColumnHeading and puts "Summary " before run.rangeHeading, so printRangeAndPage prints
 * only the range and page line. Both changes stay on run afterwards.
 */
#include "end_of_day_reports/income_statement.h"

#include "common/number_text.h"
#include "common/printer_output.h"
#include "end_of_day_reports/journal_listing.h"
#include "end_of_day_reports/line_entry.h"

namespace vantro::end_of_day_reports {
namespace {

const char* const kTitle = "I N C O M E  S T A T E M E N T";
const std::string kRule(19, '-');

} // namespace

IncomeFigures incomeFigures(const JournalTotals& t, float visaRate, float masterChargeRate) {
    IncomeFigures f;
    // For example, cash 100, Master Charge 50, Visa 30, cheques 20 and tax 8 give a gross income
    // of 208.
    f.grossIncome = t.cash + t.masterCharge + t.visa + t.cheque + t.tax;
    f.grossExpense = t.tax + t.charge;
    // With charges of 10 in that example, this is 208 - 10 - 8 = 190.
    f.afterExpense = f.grossIncome - t.charge - t.tax;
    f.visaCharge = static_cast<double>(visaRate) * t.visa;
    f.masterCharge = static_cast<double>(masterChargeRate) * t.masterCharge;
    // With rates .03 and .02, Visa is .03 × 30 = 0.9 and Master Charge is .02 × 50 = 1.0, so the
    // service charge is 1.9, stored through toSingle as a 4-byte real.
    f.serviceCharge = common::toSingle(f.visaCharge + f.masterCharge);
    // Tax is added and then taken off again, so it cancels out. In the example, net = 100 - 1.9 +
    // 50 + 30 + 20 - 10 = 188.1.
    f.netIncome = t.cash - static_cast<double>(f.serviceCharge) + t.masterCharge + t.visa +
                  t.cheque + t.tax - t.charge - t.tax;
    return f;
}

void printIncomeStatement(ReportRun& run) {
    // Both rates are asked for in turn, Visa first, before any statement line is printed; each
    // call returns only once a number has been typed.
    const float visaRate = askNumber(run.frame, "Visa Service Charges     (.000) ");
    const float masterChargeRate = askNumber(run.frame, "M.Charge Service Charges (.000) ");
    const JournalTotals& t = run.totals;
    const IncomeFigures f = incomeFigures(t, visaRate, masterChargeRate);
    const common::EditMask mask(kIncomeMask);

    // The letterhead goes on the printer only, and only when printing.
    if (run.printing()) printLetterhead(run.frame);
    run.noColumnHeading = true;
    run.rangeHeading = "Summary " + run.rangeHeading;
    // The printed title and the range line under it (which the screen gets too) only
    // when the printer is there to take them.
    if (run.printing() && printerPasses(run.frame)) {
        printerOnly(run, [](common::PrintLine& line) {
            line.tab(24).text(kTitle).end();
            line.end();
        });
        printRangeAndPage(run);
    }
    // The screen always gets the title and an empty line, whether or not the printer took them.
    common::PrintLine(run.frame.display()).tab(24).text(kTitle).end();
    common::PrintLine(run.frame.display()).end();

    using Line = common::PrintLine;
    // Each amount is printed as its label followed by the value through the $$ mask.
    const auto amountLine = [&](const char* label, double value) {
        printerThenScreen(run,
                          [&](Line& line) { line.text(label).mask(mask).number(value).end(); });
    };
    const auto textLine = [&](const std::string& text) {
        printerThenScreen(run, [&](Line& line) { line.text(text).end(); });
    };

    textLine("Gross Income:");
    amountLine("Cash    ", t.cash);
    amountLine("C.Cards ", t.masterCharge + t.visa);
    amountLine("Cheques ", t.cheque);
    amountLine("Tax     ", t.tax);
    textLine(kRule);
    printerThenScreen(run, [&](Line& line) {
        // The subtotal is printed twice, the second copy at column 21.
        line.text("Subtotal").mask(mask).number(f.grossIncome).tab(21).number(f.grossIncome).end();
    });
    textLine("");
    textLine("Gross Expense:");
    amountLine("SS. Tax ", t.tax);
    amountLine("Charge  ", t.charge);
    textLine(kRule);
    printerThenScreen(run, [&](Line& line) {
        // The third column, at 41, shows gross income less charges and tax.
        line.text("Subtotal")
            .mask(mask)
            .number(f.grossExpense)
            .tab(21)
            .number(f.grossExpense)
            .tab(41)
            .number(f.afterExpense)
            .end();
    });
    textLine("");
    printerThenScreen(run, [&](Line& line) {
        // The rate follows "SC@" as a plain number, and the charge follows through the mask.
        line.text("SC@").number(visaRate).mask(mask).number(f.visaCharge).end();
    });
    printerThenScreen(run, [&](Line& line) {
        line.text("SC@").number(masterChargeRate).mask(mask).number(f.masterCharge).end();
    });
    textLine(kRule);
    printerThenScreen(run, [&](Line& line) {
        line.text("Subtotal")
            .mask(mask)
            .number(f.serviceCharge)
            .tab(21)
            .number(f.serviceCharge)
            .tab(42)
            .text("NET INCOME")
            .end();
    });
    // The rule under "NET INCOME" reaches the screen before the printer.
    const auto netRule = [](Line& line) { line.tab(42).text(std::string(10, '-')).end(); };
    {
        Line shown(run.frame.display());
        netRule(shown);
    }
    // The printer gets the same rule after the screen, when printing.
    printerOnly(run, netRule);
    printerThenScreen(run, [&](Line& line) {
        // Net income is printed twice, at columns 21 and 41.
        line.text("Total").tab(21).mask(mask).number(f.netIncome).tab(41).number(f.netIncome).end();
    });
}

} // namespace vantro::end_of_day_reports
