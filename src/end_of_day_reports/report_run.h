#pragma once

#include "common/calendar.h"
#include "common/frame.h"
#include "common/print_line.h"
#include "end_of_day_reports/working_totals.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace vantro::end_of_day_reports {

// File slots of the run.
inline constexpr int kJournalSlot = 1;
inline constexpr int kTemplateSlot = 2;
inline constexpr int kExportSlot = 3;
// The key index or a year-to-date file (the day's set, the year's, the archive).
inline constexpr int kSetSlot = 5;
inline constexpr int kSetCopySlot = 6;

inline constexpr int kExportLineCount = 182;

// Column totals of the listed journal entries, in 8-byte reals.
struct JournalTotals {
    double cash = 0;
    double masterCharge = 0;
    double visa = 0;
    double charge = 0;
    double cheque = 0;
    double sales = 0;
    double tax = 0;
    double entryTotal = 0;
    int count = 0;
};

// Everything one report run keeps from start to end.
struct ReportRun {
    explicit ReportRun(common::Frame& f) : frame(f) {}

    common::Frame& frame;
    platform::Screen& screen() { return frame.screen(); }

    bool outputToPrinter = false;
    bool hardDiskInstallation = false;
    // Drive prefix of the year-to-date file: "B:", "C:" on a hard disk, "A:" while
    // the archive diskette is in.
    std::string dataDrive = "B:";

    common::DaysInMonth daysInMonth{};
    int fromDay = 0;
    int toDay = 0;
    bool periodReport = false;
    std::string rangeHeading;

    int pageNumber = 1;
    int linesOnPage = 0;
    bool noColumnHeading = false;
    JournalTotals totals;

    // Category passes.
    std::string reportPassName = "DAILY";
    WorkingTotals working;
    CountTotals priceBCounts;
    CountTotals priceACounts;
    std::int16_t daySetDate = 0;
    std::array<std::string, kExportLineCount + 1> exportLines; // 1 to 182

    bool yearToDatePassDone = false;
    bool archivedToday = false;
    // The archive diskette went into drive A: the master is asked for at the end.
    bool archiveDisketteIn = false;

    // Report lines go to the printer too.
    bool printing() const { return outputToPrinter; }
};

// Writes one line, built the same way for each device, to the printer when printing
// (it passes the printer check when it ends) and then to the screen.
inline void printerThenScreen(ReportRun& run, const std::function<void(common::PrintLine&)>& line) {
    if (run.printing()) {
        common::PrintLine printed(run.frame.printer());
        line(printed);
    }
    common::PrintLine shown(run.frame.display());
    line(shown);
}

// A line for the printer alone, when printing.
inline void printerOnly(ReportRun& run, const std::function<void(common::PrintLine&)>& line) {
    if (!run.printing()) return;
    common::PrintLine printed(run.frame.printer());
    line(printed);
}

} // namespace vantro::end_of_day_reports
