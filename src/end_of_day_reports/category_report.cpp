/*
 * Prints the category report of an end-of-day pass and fills the DIF export lines from the same
 * working totals. A pass first adds a category totals set into run.working through
 * loadCategoryTotals. For a day this set comes from the key index; for a period it comes from the
 * archived sets. categoryReportAndExport then reads the template, prints one line per category
 * with price group B on the left and A on the right, and writes the export file. Printed lines go
 * through printerOnly. The column totals and export lines are filled on every run, whether or not
 * anything is printed.
 */
#include "end_of_day_reports/category_report.h"

#include "common/printer_output.h"
#include "common/screen_text.h"
#include "end_of_day_reports/dif_export.h"
#include "end_of_day_reports/set_files.h"

namespace vantro::end_of_day_reports {
namespace {

// The printer is set to this width only when printing and only before the year-to-date pass is
// done.
constexpr int kReportWidth = 133;
// The column where the price group A half starts. The headings, every category line and the totals
// line all use it.
constexpr int kPriceAColumn = 82;
const char* const kKeyIndexName = "FILEKEYS.DAT";
const std::string kRule(132, '-');

// The column totals of one price group in the report.
struct ColumnTotals {
    std::int64_t rentals = 0;
    double rentalAmount = 0;
    std::int64_t sales = 0;
    double salesAmount = 0;

    // Counts go through addCount while amounts are added directly. c is the category number, and
    // the index helpers pick its four fields inside the group.
    void add(const records::PriceGroupTotals& group, int c) {
        rentals = addCount(rentals, group[rentalCountIndex(c)]);
        rentalAmount += group[rentalAmountIndex(c)];
        sales = addCount(sales, group[salesCountIndex(c)]);
        salesAmount += group[salesAmountIndex(c)];
    }
};

// The seven items of one price group for category c, through the line mask.
void categoryItems(common::PrintLine& line, const records::PriceGroupTotals& group,
                   const CountTotals& counts, int c) {
    // Shares are each count divided through share by the count total of the same price group,
    // which loadCategoryTotals computed.
    const float rentals = group[rentalCountIndex(c)];
    const float sales = group[salesCountIndex(c)];
    // The category letter is '@' plus c: c = 1 gives 'A' and c = 26 gives 'Z'.
    line.text(std::string(1, static_cast<char>('@' + c)))
        .number(rentals)
        .number(share(rentals, counts.rentals))
        .number(group[rentalAmountIndex(c)])
        .number(sales)
        .number(share(sales, counts.sales))
        .number(group[salesAmountIndex(c)]);
}

// The share fields of the totals line always show .100.
void totalItems(common::PrintLine& line, const ColumnTotals& totals) {
    constexpr float kFixedShare = 0.1f;
    line.text("A-Z")
        .number(static_cast<double>(totals.rentals))
        .number(kFixedShare)
        .number(totals.rentalAmount)
        .number(static_cast<double>(totals.sales))
        .number(kFixedShare)
        .number(totals.salesAmount);
}

void printHeading(ReportRun& run) {
    const records::ControlRecord& control = run.frame.control();
    using Line = common::PrintLine;
    // Every heading line goes through printerOnly, so the screen gets none of the heading. The
    // first call only ends an empty line.
    printerOnly(run, [](Line& line) { line.end(); });
    printerOnly(run, [&](Line& line) {
        // The lead-in and condensed-on codes from the control record are sent ahead of the title,
        // before the wide column lines.
        line.text(common::controlCode(control.printerLeadIn) +
                  common::controlCode(control.condensedOn))
            .tab(36)
            .text(run.reportPassName + " CATEGORY REPORT " + run.rangeHeading)
            .end();
    });
    printerOnly(run, [](Line& line) { line.end(); });
    printerOnly(run, [](Line& line) {
        // The group titles sit over their halves: B on the left, and A starting after column 82.
        line.tab(26).text("P R I C E  B").tab(101).text("P R I C E  A").end();
    });
    printerOnly(run, [](Line& line) {
        const char* const columns = "CATEGORY    # RENTALS $            #  SALES $";
        line.text(columns).tab(kPriceAColumn).text(columns).end();
    });
    printerOnly(run, [](Line& line) {
        line.text("              CAT %                   CAT %")
            .tab(kPriceAColumn)
            .text("            CAT   %                 CAT %")
            .end();
    });
    printerOnly(run, [](Line& line) { line.text(kRule).end(); });
}

// A period comes from the archived days: on a diskette installation the archive
// diskette (behind its zero set), on a hard disk the year-to-date file (behind the
// year-to-date set).
void loadPeriodTotals(ReportRun& run) {
    // On a diskette installation the operator is asked to insert the archive diskette, and the
    // data drive becomes A: before the year-to-date file is opened.
    if (!run.hardDiskInstallation) {
        common::writeMessage(run.frame, 16, 1,
                             "INSERT VANTRO ARCHIVE DISKETTE IN DRIVE A. PRESS ANY KEY");
        run.frame.machine().keyboard.waitKey();
        run.archiveDisketteIn = true;
        run.dataDrive = "A:";
    }
    openYearToDateFile(run);
    // The first record of the period differs by installation: the first archived record on a hard
    // disk, or the first record of the year-to-date set on diskettes.
    const std::int64_t firstSet =
        run.hardDiskInstallation ? records::kFirstArchivedRecord : records::yearToDateSetRecords[0];
    // The archived period is added onto run.working, just like a day's set.
    loadCategoryTotals(run, archivedPeriodSet(run, firstSet));
}

// A day with no sales leaves its set dated 0: it is saved under the day of the run,
// so that as an archived day it never counts as before every period.
std::int16_t daySetDate(const ReportRun& run, const records::CategoryTotalsSet& day) {
    // The set's date is read from records[3].
    const std::int16_t date = day.records[3].dateWord;
    if (date != 0) return date;
    // The fallback is today's day of the year. For example, 05-23 with a 28-day February gives
    // 31+28+31+30+23 = 143.
    const common::DateParts today = common::readToday(run.frame.machine().clock.dateText());
    return static_cast<std::int16_t>(
        common::dayOfYearFromDate(run.daysInMonth, today.month, today.day));
}

void loadDayTotals(ReportRun& run) {
    // The slot is closed before the key index is opened in it as a random file with
    // category-length records.
    run.frame.close(kSetSlot);
    run.frame.openRandom(kSetSlot, kKeyIndexName, static_cast<int>(records::kCategoryRecordLength));
    const records::CategoryTotalsSet day =
        records::readCategoryTotalsSet(run.frame, kSetSlot, records::dailySetRecords);
    loadCategoryTotals(run, day);
    // The set date is taken after its totals are added; it comes from the same set that was just
    // read.
    run.daySetDate = daySetDate(run, day);
}

} // namespace

// This adds and never replaces, so repeated calls accumulate. The count totals of both groups are
// retaken after each set so that shares match what is held.
void loadCategoryTotals(ReportRun& run, const records::CategoryTotalsSet& set) {
    addSet(run.working, set);
    run.priceBCounts = countTotals(run.working.priceB);
    run.priceACounts = countTotals(run.working.priceA);
}

void printCategoryReport(ReportRun& run) {
    if (run.printing() && !run.yearToDatePassDone)
        run.frame.machine().printer.setWidth(kReportWidth);
    printHeading(run);

    const common::EditMask mask(kCategoryLineMask);
    const WorkingTotals& w = run.working;
    ColumnTotals priceB;
    ColumnTotals priceA;
    // Categories run from 1 to kCategories, and each gets one printed line: group B through the
    // mask, a tab to column 82, then group A.
    for (int c = 1; c <= kCategories; ++c) {
        printerOnly(run, [&](common::PrintLine& line) {
            line.mask(mask);
            categoryItems(line, w.priceB, run.priceBCounts, c);
            line.tab(kPriceAColumn);
            categoryItems(line, w.priceA, run.priceACounts, c);
            line.end();
        });
        priceB.add(w.priceB, c);
        priceA.add(w.priceA, c);
        // Export lines are filled inside this loop, which does not depend on printing, so the DIF
        // file gets values even when nothing is printed.
        fillExportLines(run, c);
    }
    printerOnly(run, [](common::PrintLine& line) { line.text(kRule).end(); });
    // The totals line uses the same mask as the category lines, so its fields line up under them.
    printerOnly(run, [&](common::PrintLine& line) {
        line.mask(mask);
        totalItems(line, priceB);
        line.tab(kPriceAColumn);
        totalItems(line, priceA);
        line.end();
    });
}

// This order is required. The template must be read first, because the report overwrites its value
// lines; reading it afterwards would wipe those values before writeDifFile writes them.
void categoryReportAndExport(ReportRun& run) {
    loadDifTemplate(run);
    printCategoryReport(run);
    writeDifFile(run);
}

void dailyCategoryPass(ReportRun& run) {
    // The first two letters of the pass name, "DA", start the export file name, and the full name
    // goes into its title line.
    run.reportPassName = "DAILY";
    if (run.periodReport)
        loadPeriodTotals(run);
    else
        loadDayTotals(run);
    categoryReportAndExport(run);
}

} // namespace vantro::end_of_day_reports
