// The printer's pages laid out from a stream: what the store's codes switch, where
// lines and pages break, and what prints as a glyph.
#include "platform/print/print_pdf_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantro::platform::print_pdf {

void PrintTo(const Run& run, std::ostream* out) {
    *out << "{line " << run.line << ", x " << run.x << (run.style.condensed ? ", condensed" : "")
         << (run.style.enlarged ? ", enlarged" : "") << ", \"" << run.text << "\"}";
}

namespace {

// Lead-in escape; enlarged on 14, off 20; condensed on 15, off 18; reset 64.
constexpr PrinterCodes kCodes{27, 14, 20, 15, 18, 64};
constexpr Style kNormal{}, kCondensed{true, false}, kEnlarged{false, true};

TEST(PrintPdfPages, CodesSwitchThePrintAndNeverShow) {
    const struct {
        std::string stream;
        std::vector<print_pdf::Run> runs;
    } cases[] = {
        // The letterhead: 10 enlarged blanks, the name twice as wide, then normal print.
        {"\x1b\x0e          AB C\x1b\x14 D\r\n",
         {{0, 10 * 2 * kNormalUnits, kEnlarged, "AB C"},
          {0, 14 * 2 * kNormalUnits + kNormalUnits, kNormal, "D"}}},
        // Condensed print fits 132 columns on the line.
        {"\x1b\x0f" + std::string(131, ' ') + "Z\x1b\x12",
         {{0, 131 * kCondensedUnits, kCondensed, "Z"}}},
        // Reset ends every style.
        {"\x1b\x0f\x1b\x0e"
         "A\x1b@B",
         {{0, 0, {true, true}, "A"}, {0, 2 * kCondensedUnits, kNormal, "B"}}},
        // A code the store has not set, and a lead-in ending the stream, print as glyphs.
        {"\x1bxA\x1b", {{0, 0, kNormal, "\x1bxA\x1b"}}},
        // A carriage return alone prints over the line; a line feed alone starts a new one.
        {"AB\rC\nD", {{0, 0, kNormal, "AB"}, {0, 0, kNormal, "C"}, {1, 0, kNormal, "D"}}},
        // 81 columns: the 81st goes to the next line, as on paper.
        {std::string(80, 'x') + "y", {{0, 0, kNormal, std::string(80, 'x')}, {1, 0, kNormal, "y"}}},
        // Trailing blanks are no part of a run.
        {"A B   \r\n", {{0, 0, kNormal, "A B"}}},
    };
    for (const auto& c : cases) {
        const std::vector<Page> pages = renderPages(kCodes, c.stream);
        ASSERT_EQ(pages.size(), 1u) << c.stream;
        EXPECT_EQ(pages[0].runs, c.runs) << c.stream;
    }
}

TEST(PrintPdfPages, FormFeedsAnd66LinesMakePages) {
    std::string longJob;
    for (int line = 1; line <= 70; ++line)
        longJob += "L" + std::to_string(line) + "\r\n";
    const struct {
        std::string stream;
        std::vector<std::vector<std::string>> pages; // the first run of each line printed
    } cases[] = {
        {"A\r\n\fB\r\n\f", {{"A"}, {"B"}}}, // no empty page after the last form feed
        {"\fA", {{}, {"A"}}},               // a blank page before printing is ejected
        {"\x1b\x0f\f\x1b\x12", {}},         // only codes: nothing printed, no page
        {"", {}},
    };
    for (const auto& c : cases) {
        const std::vector<Page> pages = renderPages(kCodes, c.stream);
        ASSERT_EQ(pages.size(), c.pages.size()) << c.stream;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            std::vector<std::string> texts;
            for (const print_pdf::Run& run : pages[p].runs)
                texts.push_back(run.text);
            EXPECT_EQ(texts, c.pages[p]) << c.stream;
        }
    }
    const std::vector<Page> pages = renderPages(kCodes, longJob);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].runs.back().text, "L66");
    EXPECT_EQ(pages[0].runs.back().line, 65);
    EXPECT_EQ(pages[1].runs.front().text, "L67");
    EXPECT_EQ(pages[1].runs.front().line, 0);
}

TEST(PrintPdfPages, StreamFedInPiecesGivesTheSamePages) {
    const std::string stream = "\x1b\x0e"
                               "AB\x1b\x14\r\n\x1b\x0f"
                               "C\fD";
    std::vector<Page> pieces;
    PageRenderer renderer(kCodes, [&](const Page& page) { pieces.push_back(page); });
    for (char c : stream)
        renderer.feed(std::string(1, c));
    renderer.finish();
    const std::vector<Page> whole = renderPages(kCodes, stream);
    ASSERT_EQ(pieces.size(), whole.size());
    for (std::size_t p = 0; p < whole.size(); ++p)
        EXPECT_EQ(pieces[p].runs, whole[p].runs);
}

TEST(PrintPdfPages, TellsAPrinterStreamFromOtherFiles) {
    const struct {
        std::string bytes;
        bool stream;
    } cases[] = {
        {"A\r\n\x1b\x0f" + std::string(132, '-') + "\r\n\f", true},
        {"", true},
        {std::string(266, 'x') + "\n" + std::string(266, 'x'), true},
        {std::string(267, 'x'), false},
        {"%PDF-1.5\n%\xb5\xed\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(looksLikePrinterStream(c.bytes), c.stream) << c.bytes.substr(0, 20);
}

} // namespace
} // namespace vantro::platform::print_pdf
