#pragma once

#include "platform/print/printer_codes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A printer stream laid out on pages the way a dot-matrix printer with the store's
// codes prints it: 66 lines a page, 80 columns at 10 characters per inch, condensed
// print 132 columns on the same width, enlarged print twice as wide.
namespace vantro::platform::print_pdf {

constexpr int kLinesPerPage = 66;
// Horizontal positions count in units that divide the printed width (8 inches) into
// both 80 and 132 whole columns.
constexpr int kLineUnits = 2640;
constexpr int kNormalUnits = kLineUnits / 80;
constexpr int kCondensedUnits = kLineUnits / 132;

struct Style {
    bool condensed = false;
    bool enlarged = false;

    int charUnits() const {
        return (condensed ? kCondensedUnits : kNormalUnits) * (enlarged ? 2 : 1);
    }
    bool operator==(const Style&) const = default;
};

// Characters printed side by side in one style: code page 437 bytes, no blanks at
// either end (blanks before a run only move it along).
struct Run {
    int line = 0; // 0 to 65 from the top of the page
    int x = 0;    // units from the left margin
    Style style;
    std::string text;

    bool operator==(const Run&) const = default;
};

struct Page {
    std::vector<Run> runs;
};

// Lays out a stream fed in pieces and hands over each page as it is finished. Pages
// without a printed character are held back until a printed one follows, so a form
// feed at the end of a job makes no empty last page; a job that printed nothing gives
// no page at all. A byte the printer does not take as a line end, a form feed or one
// of the store's codes prints as its glyph.
class PageRenderer {
  public:
    using PageOut = std::function<void(const Page&)>;

    PageRenderer(PrinterCodes codes, PageOut out);

    void feed(std::string_view bytes);
    // Ends the stream: the last page goes out if it holds anything.
    void finish();
    int pagesOut() const { return pagesOut_; }

  private:
    void print(std::uint8_t byte);
    bool applyCode(std::uint8_t code);
    void newLine();
    void newPage();

    PrinterCodes codes_;
    PageOut out_;
    Page page_;
    int blankPagesHeld_ = 0;
    int pagesOut_ = 0;
    int line_ = 0;
    int x_ = 0;
    Style style_;
    bool leadInHeld_ = false;
};

// Every page of a whole stream.
std::vector<Page> renderPages(const PrinterCodes& codes, std::string_view stream);

// Whether the bytes can be what a printer port was sent: no PDF, and no line longer
// than a printer could take (the suite breaks its lines after at most 133 columns).
bool looksLikePrinterStream(std::string_view bytes);

} // namespace vantro::platform::print_pdf
