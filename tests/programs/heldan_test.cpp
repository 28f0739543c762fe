// HELDAN, the manual viewer, on a store whose manual is a numbered list of lines.
#include "manual_viewer/heldan.h"
#include "support/case_name.h"
#include "support/machine_harness.h"
#include "tools/manual_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace vantro {
namespace {

using testsupport::MachineHarness;

// The prompt expected on row 24 whenever the viewer waits between screens; the pause cases compare
// that row with it exactly.
const std::string kPause = "HIT ANY KEY TO CONTINUE OR ESC TO QUIT";

std::string manualOf(int lines) {
    std::string text;
    for (int n = 1; n <= lines; ++n)
        text += "line " + std::to_string(n) + "\r\n";
    return text;
}

// One expected screen row: the row number as passed to pc.row and the row's exact text.
struct Row {
    int row;
    std::string text;
};

struct Case {
    const char* name;
    // The test body removes the manual for any negative count, not only -1.
    int manualLines; // -1: no manual
    // True writes the notice file with the single line "NOTICE"; false removes it.
    bool notice;
    std::string keys;
    // Compared as it stands with the string pc.run returns.
    std::string outcome;
    std::vector<Row> rows;
    // The expected lines of LPT1.PRN with their CR LF stripped; left empty, the run must print
    // nothing.
    std::vector<std::string> printed = {};
    // Passed to the harness as the machine configuration, such as "printer = fault".
    std::string machineConf = {};
};

// 120 lines printed from column 10: pages of 53 lines, each followed by 12 empty ones.
std::vector<std::string> printedPages(int lines) {
    std::vector<std::string> out;
    for (int n = 1; n <= lines; ++n) {
        out.push_back("         line " + std::to_string(n));
        if (n % 53 == 0) out.insert(out.end(), 12, "");
    }
    return out;
}

// clang-format off
const std::vector<Case>& cases() {
    // Built once as a static, so the reference handed to ValuesIn stays valid for the whole run.
    static const std::vector<Case> table = {
        {"NoticeThenThePause", 50, true, "S", "waiting for a key",
         {{1, "Print to (S)creen or (P)rinter?S"}, {2, "NOTICE"}, {24, kPause}}},
        {"ScreenStopsAfterLine21", 50, true, "S ", "waiting for a key",
         {{3, "line 1"}, {23, "line 21"}, {24, kPause}}},
        {"ScreenStopsAfterLine42", 50, true, "S  ", "waiting for a key",
         {{21, "line 40"}, {22, "line 41"}, {23, "line 42"}, {24, kPause}}},
        {"ScreenStopsAtTheEnd", 50, true, "S   ", "waiting for a key",
         {{14, "line 41"}, {23, "line 50"}, {24, kPause}}},
        {"EndsAfterTheLastPause", 50, true, "s    ", "exit", {{24, ""}}},
        {"EscapeAtTheFirstQuestionChoosesTheScreen", 50, true, "{Esc} ", "waiting for a key",
         {{23, "line 21"}}},
        {"EscapeInTheMiddleClearsTheScreen", 50, true, "S {Esc}", "exit",
         {{1, ""}, {23, ""}, {24, ""}}},
        {"PrintedWithoutStopping", 120, true, "P  ", "exit", {}, printedPages(120)},
        {"PrintedUntilEscape", 120, true, "p {Esc}", "exit", {}, printedPages(120)},
        {"WithoutTheNoticeThePauseComesFirst", 50, false, "S", "waiting for a key",
         {{1, "Print to (S)creen or (P)rinter?S"}, {2, ""}, {23, ""}, {24, kPause}}},
        {"WithoutTheManual", -1, true, "S ", "exit", {{23, "rovena.pcl not found"}}},
        {"PrinterFault", 50, true, "P ", "exit", {{22, "line 1"}, {23, "Error"}}, {},
         "printer = fault"},
        {"PrinterNotReady", 50, true, "P ", "exit", {{22, "line 1"}, {23, "Error"}}, {},
         "printer = not-ready"},
    };
    return table;
}
// clang-format on

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Splits the printed file on '\n' and strips the '\r' each line must end with, so that it compares
// with the plain lines of printedPages.
std::vector<std::string> printedLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::istringstream in(testsupport::readFile(file));
    for (std::string line; std::getline(in, line);) {
        // A non-fatal check, so a bad line is reported and reading goes on.
        EXPECT_TRUE(!line.empty() && line.back() == '\r') << "no CR LF after: " << line;
        lines.push_back(line.substr(0, line.size() - 1));
    }
    return lines;
}

class Heldan : public ::testing::TestWithParam<Case> {};

TEST_P(Heldan, Runs) {
    const Case& c = GetParam();
    // Every case starts from the harness's set-up, with the case's keys queued and its machine
    // configuration applied.
    MachineHarness pc(c.keys, c.machineConf);
    const auto manual = pc.file('C', "rovena.pcl");
    const auto notice = pc.file('C', "MOKSEN");
    // Overwrites or removes the files the set-up installed, so the case alone decides what the
    // viewer finds.
    if (c.manualLines < 0)
        std::filesystem::remove(manual);
    else
        testsupport::writeFile(manual, manualOf(c.manualLines));
    if (c.notice)
        testsupport::writeFile(notice, "NOTICE\r\n");
    else
        std::filesystem::remove(notice);

    EXPECT_EQ(pc.run(manual_viewer::runHeldan), c.outcome);
    // On a mismatch the whole screen is printed, to show where the text actually landed.
    for (const Row& r : c.rows)
        EXPECT_EQ(pc.row(r.row), r.text) << "row " << r.row << "\n" << pc.screenText();
    // Every case checks the printer file, so a screen-only case also proves that nothing was
    // printed.
    EXPECT_EQ(printedLines(pc.dir() / "LPT1.PRN"), c.printed);
}

// Names each instance by the case's name, through caseName.
INSTANTIATE_TEST_SUITE_P(Heldan, Heldan, ::testing::ValuesIn(cases()), testsupport::caseName);

// The manual the set-up installs reads on the 80-column screen and, indented by nine
// blanks, fits the printer's 80 columns; plain characters only, which the screen
// shows as they are.
TEST(HeldanManual, TheInstalledManualFitsTheScreenAndThePaper) {
    // Both installed texts are checked with the same rules.
    for (std::string_view text : {tools::manualText(), tools::noticeText()}) {
        std::istringstream in{std::string(text)};
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            // The 71-character limit plus the nine blanks of indent fills exactly 80 printer
            // columns.
            EXPECT_LE(line.size(), 71u) << "line " << number << ": " << line;
            for (char ch : line)
                EXPECT_TRUE(ch >= ' ' && ch <= '~') << "line " << number << ": " << line;
        }
        // An empty text would pass the checks above, so each text must have at least one line.
        EXPECT_GT(number, 0);
    }
    EXPECT_GT(std::count(tools::manualText().begin(), tools::manualText().end(), '\n'), 300);
}

// The set-up installs both texts on the data drive with the PC's CR LF line ends.
TEST(HeldanManual, TheSetUpInstallsTheManualAndTheNotice) {
    // Building the harness alone performs the set-up; no program is run here.
    MachineHarness pc("");
    // Replaces each '\n' with "\r\n", so "a\nb\n" becomes "a\r\nb\r\n".
    auto withCrLf = [](std::string_view text) {
        std::string out;
        for (char ch : text)
            out += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
        return out;
    };
    EXPECT_EQ(testsupport::readFile(pc.file('C', "rovena.pcl")), withCrLf(tools::manualText()));
    EXPECT_EQ(testsupport::readFile(pc.file('C', "MOKSEN")), withCrLf(tools::noticeText()));
}

} // namespace
} // namespace vantro
