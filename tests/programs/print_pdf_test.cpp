// Reports as PDF: a day-end run of the demo store rendered by `vantro print-pdf` and by
// printer-output = pdf:FOLDER, read back with poppler's pdftotext and pdfinfo.
#include "support/scenario.h"
#include "support/test_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace vantro {
namespace {

namespace fs = std::filesystem;
using testsupport::runVantro;
using testsupport::TestStore;

// Keys for ZORBEL that carry a day-end run through to its printout; runDay checks that the run
// ends by starting OBRIN, and the three-page PDFs below come from this run.
const std::string kPrintedDay = "P{Enter}{Enter}.03{Enter}.04{Enter}YYN";
// The run's clock sets the date shown on the printed pages and the minute in the names of the
// files written to a pdf: folder.
const std::string kClock = "11-30-2026 18:00:00";

// What a shell command writes on standard output.
std::string commandOutput(const std::string& command) {
    // Reads the pipe in 4096-byte chunks until fread returns 0; the command's exit status is
    // dropped, and a failed popen gives an empty string, so the callers below answer -1 or find
    // nothing.
    std::string out;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

// Takes the number after "Pages:" in pdfinfo's output; -1 when pdfinfo printed nothing matching,
// which fails any count compared against it.
int pageCount(const fs::path& pdf) {
    std::smatch match;
    const std::string info = commandOutput("pdfinfo '" + pdf.string() + "'");
    return std::regex_search(info, match, std::regex("Pages: +([0-9]+)")) ? std::stoi(match[1])
                                                                          : -1;
}

// The same page as both -f and -l extracts one page; -layout keeps the columns apart so whole
// report lines can be searched for, and "-" sends the text to standard output.
std::string pageText(const fs::path& pdf, int page) {
    const std::string n = std::to_string(page);
    return commandOutput("pdftotext -layout -f " + n + " -l " + n + " '" + pdf.string() + "' -");
}

// The width in points of the first word `word` on the page, from pdftotext's boxes.
double wordWidth(const fs::path& pdf, int page, const std::string& word) {
    // Word boxes come as XHTML from pdftotext -bbox, each with xMin and xMax before the word's
    // text.
    const std::string n = std::to_string(page);
    const std::string boxes =
        commandOutput("pdftotext -bbox -f " + n + " -l " + n + " '" + pdf.string() + "' -");
    std::smatch match;
    // The word goes into the pattern as it is, so it must hold no regex special characters; the
    // first box whose text is exactly the word is taken.
    const std::regex box("xMin=\"([0-9.]+)\"[^>]*xMax=\"([0-9.]+)\"[^>]*>" + word + "<");
    if (!std::regex_search(boxes, match, box)) return -1;
    // For example, a box from 100.0 to 186.4 gives 86.4, six enlarged columns of 14.4 points.
    return std::stod(match[2]) - std::stod(match[1]);
}

// An ASSERT failure inside this void helper returns only from runDay, so the calling test carries
// on.
void runDay(const TestStore& store, const std::string& clock = kClock) {
    const auto run = testsupport::runScenario(store.machine(), "ZORBEL", kPrintedDay, clock);
    ASSERT_EQ(run.result.lastErrorLine(), "ended: start OBRIN");
}

// The day-end printout of the demo store: the journal on page 1, the income statement
// and the condensed daily category report on page 2, the year-to-date report on page 3,
// each under the enlarged letterhead.
void expectPrintedDay(const fs::path& pdf) {
    // Stops here on a wrong page count, before the page-by-page searches would report every line
    // missing.
    ASSERT_EQ(pageCount(pdf), 3);
    // Fragments that each page must contain somewhere; the dash rules are 80 columns on the normal
    // journal page and 132 on the condensed pages.
    const std::vector<std::vector<std::string>> pages = {
        {"120 MAIN STREET", "11-30-2026", "D A I L Y   S A L E S   J O U R N A L", "Page 1",
         "CUST.#    INV # CASH M.CHARGE    VISA     CHEQUE CHARGE SALES      TAX   BALANCE",
         std::string(80, '-')},
        {"I N C O M E", "Page 2", "NET INCOME", "DAILY CATEGORY REPORT Summary From 11/ 30/ 26",
         std::string(132, '-')},
        {"YTD CATEGORY REPORT Summary From 11/ 30/ 26", std::string(132, '-')},
    };
    // pages is indexed from 0, while the page numbers given to pdftotext start at 1.
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::string text = pageText(pdf, static_cast<int>(p + 1));
        // The letterhead is checked on every page, not just the first.
        EXPECT_NE(text.find("VANTRO"), std::string::npos) << "page " << p + 1;
        for (const std::string& line : pages[p])
            EXPECT_NE(text.find(line), std::string::npos) << "page " << p + 1 << ": " << line;
        // The codes switch the print and never show: no escape arrow, no note glyphs.
        for (const char* glyph : {"\u2190", "\u266B", "\u263C", "\u00B6", "\u2195"})
            EXPECT_EQ(text.find(glyph), std::string::npos) << "page " << p + 1;
    }
    // Page 1 must not run on into page 2's heading, so the page break falls before the income
    // statement.
    EXPECT_EQ(pageText(pdf, 1).find("Page 2"), std::string::npos);
    // Columns: 7.2 points at 10 a inch, twice that enlarged, 8 inches / 132 condensed.
    EXPECT_NEAR(wordWidth(pdf, 1, "VANTRO"), 6 * 14.4, 0.5);
    // Seven letters at the normal 7.2 points (72 / 10) give 50.4 points.
    EXPECT_NEAR(wordWidth(pdf, 2, "Cheques"), 7 * 7.2, 0.5);
    // 576 points is 8 inches of 72 points, shared by 132 columns, about 4.36 points each, so five
    // letters are about 21.8 points.
    EXPECT_NEAR(wordWidth(pdf, 2, "DAILY"), 5 * 576.0 / 132, 0.5);
}

// Without --job the whole printer file of the machine is rendered; standard output names the PDF
// and its page count.
TEST(PrintPdf, RendersTheDayEndPrintout) {
    TestStore store({"--demo"});
    runDay(store);
    const fs::path pdf = store.machine() / "day.pdf";
    const auto result =
        runVantro({"print-pdf", "--machine", store.machine().string(), pdf.string()});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    // The output line has the exact form "PATH: N pages" followed by a newline.
    EXPECT_EQ(result.out, pdf.string() + ": 3 pages\n");
    expectPrintedDay(pdf);
}

// Two printed days leave two jobs in the printer file; the same PDF path is written three times.
TEST(PrintPdf, PicksOneJobOfThePrinterFile) {
    TestStore store({"--demo"});
    runDay(store);
    runDay(store, "11-30-2026 18:05:00");
    const std::string machine = store.machine().string();
    const fs::path pdf = store.machine() / "job.pdf";
    EXPECT_EQ(runVantro({"print-pdf", "--machine", machine, "--job", "2", pdf.string()}).exitStatus,
              0);
    EXPECT_EQ(pageCount(pdf), 3);
    EXPECT_EQ(runVantro({"print-pdf", "--machine", machine, pdf.string()}).exitStatus, 0);
    // Six pages are both jobs of three pages; had the file kept job 2's three pages and grown, the
    // count would differ.
    EXPECT_EQ(pageCount(pdf), 6);

    // Asking for a job past the last one fails with exit status 1 and a message naming how many
    // jobs there are.
    const auto beyond = runVantro({"print-pdf", "--machine", machine, "--job", "3", pdf.string()});
    EXPECT_EQ(beyond.exitStatus, 1);
    EXPECT_NE(beyond.err.find("holds 2 print job(s)"), std::string::npos) << beyond.err;
}

TEST(PrintPdf, PdfFolderGetsOneFilePerPrintingProgramRun) {
    TestStore store({"--demo"});
    // With this setting printing goes to PDF files in the reports folder of the machine instead of
    // the printer file.
    store.addMachineSettings("printer-output = pdf:reports\n");
    const fs::path reports = store.machine() / "reports";

    // On the screen only: nothing printed, no file.
    testsupport::runScenario(store.machine(), "ZORBEL", "S{Enter}{Enter}{Enter}{Enter}YxYNx",
                             kClock);
    // A run that shows its report only on the screen must not even create the folder.
    EXPECT_FALSE(fs::exists(reports));

    runDay(store);
    runDay(store, "11-30-2026 18:05:00");
    // A second run in the same minute gets a "-2" suffix rather than overwriting the first file.
    runDay(store, "11-30-2026 18:05:00");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(reports))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no set order; after sorting, "-2.pdf" comes before ".pdf" because
    // '-' sorts below '.'.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ZORBEL-2026-11-30-1800.pdf",
                                               "ZORBEL-2026-11-30-1805-2.pdf",
                                               "ZORBEL-2026-11-30-1805.pdf"}));
    expectPrintedDay(reports / "ZORBEL-2026-11-30-1800.pdf");
    // Printing to the folder leaves no printer file behind.
    EXPECT_FALSE(fs::exists(store.machine() / "LPT1.PRN"));
}

// Code page 437 shows as its glyphs; a code the store has not set is printed, not
// taken, and the form feed after the last line makes no page.
TEST(PrintPdf, PrintsThePcCharactersAndUnknownCodesAsGlyphs) {
    testsupport::TempDir files;
    // A stream mixing code page 437 bytes, an escape code the store has not set, codes that switch
    // condensed print on and off, and a form feed after the last line.
    const fs::path stream = files.write("BOX.PRN", "\xc9\xcd\xcd\xbb Caf\x82 \x9c"
                                                   "5\r\n\x1bx\x1b\x0f"
                                                   "small\x1b\x12\r\n\f");
    const fs::path pdf = files.path() / "box.pdf";
    const auto result = runVantro({"print-pdf", stream.string(), pdf.string()});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    // One page only, since the final form feed does not open a second one.
    EXPECT_EQ(pageCount(pdf), 1);
    const std::string text = pageText(pdf, 1);
    EXPECT_NE(text.find("\u2554\u2550\u2550\u2557 Caf\u00e9 \u00a35"), std::string::npos) << text;
    // The unset escape code is printed as an arrow followed by its letter rather than acted on.
    EXPECT_NE(text.find("\u2190x"), std::string::npos) << text;
    EXPECT_NE(text.find("small"), std::string::npos) << text;
    // The switch codes are taken, so no glyph for them reaches the page.
    EXPECT_EQ(text.find("\u263C"), std::string::npos) << text;
}

TEST(PrintPdf, RefusesWhatItCannotRender) {
    // A store without --demo, whose machine has no printer file, so the job case fails on
    // LPT1.PRN.
    TestStore store;
    const fs::path dir = store.machine();
    testsupport::TempDir files;
    // 300 bytes of 0x01 stand in for a data file that is not text.
    const fs::path binary = files.write("JOURNAL.DAT", std::string(300, '\x01'));
    // A file that begins like a PDF, which is refused as input.
    const fs::path pdf = files.write("old.pdf", "%PDF-1.5\n%\xb5\xed\xae\xfb\n");
    const fs::path empty = files.write("EMPTY.PRN", "");
    // Only escape codes and a form feed, which together print nothing.
    const fs::path codesOnly = files.write("CODES.PRN", "\x1b\x0f\f\x1b\x12");
    // No case may create this file, so a refused input never leaves a partial PDF behind.
    const fs::path out = files.path() / "out.pdf";
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{(files.path() / "MISSING.PRN").string(), out.string()}, "MISSING.PRN: no such file"},
        {{binary.string(), out.string()}, "JOURNAL.DAT is not a printer stream"},
        {{pdf.string(), out.string()}, "old.pdf is not a printer stream"},
        {{files.path().string(), out.string()}, "is a directory, not a printer stream"},
        {{empty.string(), out.string()}, "EMPTY.PRN prints nothing; no PDF written"},
        {{codesOnly.string(), out.string()}, "CODES.PRN prints nothing; no PDF written"},
        {{"--machine", dir.string(), (files.path() / "out.txt").string()}, "does not end in .pdf"},
        {{"--machine", dir.string(), "--job", "0", out.string()}, "--job needs a job number"},
        {{"--machine", dir.string(), "--job", "1", out.string()}, "LPT1.PRN: no such file"},
        {{"--machine", dir.string()}, "no OUT.pdf given"},
    };
    // Each case prepends "print-pdf" to its own arguments and expects exit status 1, an "error: "
    // prefix and its message.
    for (const auto& c : cases) {
        std::vector<std::string> args{"print-pdf"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto result = runVantro(args);
        EXPECT_EQ(result.exitStatus, 1) << c.message;
        EXPECT_TRUE(result.err.starts_with("error: ")) << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_FALSE(fs::exists(out)) << c.message;
    }
}

} // namespace
} // namespace vantro
