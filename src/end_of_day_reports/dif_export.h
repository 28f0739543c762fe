#pragma once

#include "end_of_day_reports/report_run.h"

#include <string>
#include <string_view>

namespace vantro::end_of_day_reports {

// Lines of the template that the export fills for category c (1 to 26).
inline constexpr int kTitleLine = 16;
constexpr int rentalCountLine(int c) {
    return 73 + 2 * (c - 1);
}
constexpr int rentalAmountLine(int c) {
    return 129 + 2 * (c - 1);
}

// The first line of a numeric value of the spreadsheet file: "0," and the number in
// the plain number form without its trailing blank ("0, 12", "0,-4.5", "0, .5").
std::string difValueLine(float value);

// "DA" or "YT", then month, day and two-digit year of the clock's "MM-DD-YYYY",
// then ".DIF": DA052386.DIF.
std::string exportFileName(std::string_view reportPassName, std::string_view clockDate);

// The title line: the pass name, "RENTALS" and the clock's date, in double quotes.
std::string difTitleLine(std::string_view reportPassName, std::string_view clockDate);

// Reads the 182 lines of MASK1.DIF from the program drive (the drive search tries C,
// B and A). Lines the template lacks are empty. When no drive has it, the handler
// says "Cannot Locate MASK1.DIF" and the lines stay as they were.
void loadDifTemplate(ReportRun& run);

// Fills the rental count and amount lines of one category from the working totals.
void fillExportLines(ReportRun& run, int category);

// Writes the export lines, with the pass's title, to DA/YT + date + ".DIF" on the
// current drive, each line ended by CR LF.
void writeDifFile(ReportRun& run);

} // namespace vantro::end_of_day_reports
