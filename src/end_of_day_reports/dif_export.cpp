/*
 * Builds the DIF spreadsheet export. loadDifTemplate reads the template into run.exportLines,
 * fillExportLines overwrites the rental lines of each category as the report runs, and
 * writeDifFile writes every line under a name made from the pass name and clock date. Lines are
 * used from index 1 to kExportLineCount, and index 0 is never written.
 */
#include "end_of_day_reports/dif_export.h"

#include "common/number_text.h"

namespace vantro::end_of_day_reports {
namespace {

// This returns an empty view when first is past the end, so a short date string yields fewer
// characters instead of a substr out_of_range exception.
std::string_view characters(std::string_view text, std::size_t first, std::size_t count) {
    return first < text.size() ? text.substr(first, count) : std::string_view{};
}

} // namespace

std::string difValueLine(float value) {
    std::string number = common::plainNumber(value);
    // Drops the last character of the plain number text before the "0," prefix.
    number.pop_back();
    return "0," + number;
}

std::string exportFileName(std::string_view reportPassName, std::string_view clockDate) {
    // For example, with "DAILY" and "05-23-1986": characters 0-1 give "05", 3-4 give "23" and the
    // last two give "86", making DA052386.DIF. A date of two characters or fewer is appended
    // whole.
    const std::size_t lastTwo = clockDate.size() > 2 ? clockDate.size() - 2 : 0;
    std::string name(reportPassName.substr(0, 2));
    name += characters(clockDate, 0, 2);
    name += characters(clockDate, 3, 2);
    name += clockDate.substr(lastTwo);
    return name + ".DIF";
}

std::string difTitleLine(std::string_view reportPassName, std::string_view clockDate) {
    return "\"" + std::string(reportPassName) + " RENTALS " + std::string(clockDate) + "\"";
}

void loadDifTemplate(ReportRun& run) {
    common::Frame& frame = run.frame;
    // Without the template the export goes on with the lines it has.
    const auto opened = frame.attemptOrResume(
        [&] {
            // The template is looked for as MASK1.DIF on the program drive. On failure the handler
            // reports "Cannot Locate MASK1.DIF" and resumes.
            const std::string name = std::string(1, frame.programDrive()) + ":MASK1.DIF";
            return frame.machine().disk.openInput(kTemplateSlot, name);
        },
        "Cannot Locate MASK1.DIF");
    // After a resume, exportLines keep whatever they held before, such as lines from an earlier
    // pass.
    if (opened == common::Frame::Outcome::Resumed) return;
    frame.resetProgramDrive();
    for (int n = 1; n <= kExportLineCount; ++n)
        run.exportLines[static_cast<std::size_t>(n)] = frame.readLine(kTemplateSlot).value_or("");
    frame.close(kTemplateSlot);
}

void fillExportLines(ReportRun& run, int c) {
    const WorkingTotals& w = run.working;
    run.exportLines[static_cast<std::size_t>(rentalCountLine(c))] =
        difValueLine(w.priceB[rentalCountIndex(c)] + w.priceA[rentalCountIndex(c)]);
    run.exportLines[static_cast<std::size_t>(rentalAmountLine(c))] =
        difValueLine(w.priceB[rentalAmountIndex(c)] + w.priceA[rentalAmountIndex(c)]);
}

void writeDifFile(ReportRun& run) {
    common::Frame& frame = run.frame;
    const std::string clockDate = frame.machine().clock.dateText();
    frame.openOutput(kExportSlot, exportFileName(run.reportPassName, clockDate));
    // The title line is set on every write, so each pass's file carries its own pass name and date
    // even when the lines are reused.
    run.exportLines[kTitleLine] = difTitleLine(run.reportPassName, clockDate);
    for (int n = 1; n <= kExportLineCount; ++n)
        frame.writeLine(kExportSlot, run.exportLines[static_cast<std::size_t>(n)]);
    frame.close(kExportSlot);
}

} // namespace vantro::end_of_day_reports
