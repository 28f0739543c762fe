#include "platform/print/print_pdf_pages.h"

namespace vantro::platform::print_pdf {
namespace {

constexpr std::uint8_t kLineFeed = 10, kFormFeed = 12, kCarriageReturn = 13;

// Bytes whose glyph is empty: the printer only moves on.
bool isBlank(std::uint8_t byte) {
    return byte == ' ' || byte == 0 || byte == 0xFF;
}

// Longest run of bytes between line ends a printer stream may hold; twice the widest
// line the suite prints leaves room for codes and other writers.
constexpr std::size_t kLongestLine = 2 * 133;

} // namespace

PageRenderer::PageRenderer(PrinterCodes codes, PageOut out) : codes_(codes), out_(std::move(out)) {}

void PageRenderer::feed(std::string_view bytes) {
    for (char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (leadInHeld_) {
            leadInHeld_ = false;
            if (applyCode(byte)) continue;
            print(codes_.leadIn);
        }
        if (codes_.leadIn != 0 && byte == codes_.leadIn) {
            leadInHeld_ = true;
        } else if (byte == kCarriageReturn) {
            x_ = 0;
        } else if (byte == kLineFeed) {
            newLine();
        } else if (byte == kFormFeed) {
            newPage();
        } else {
            print(byte);
        }
    }
}

// A code the store has not set (0) is never taken as one.
bool PageRenderer::applyCode(std::uint8_t code) {
    if (code == 0) return false;
    if (code == codes_.enlargedOn) {
        style_.enlarged = true;
    } else if (code == codes_.enlargedOff) {
        style_.enlarged = false;
    } else if (code == codes_.condensedOn) {
        style_.condensed = true;
    } else if (code == codes_.condensedOff) {
        style_.condensed = false;
    } else if (code == codes_.reset) {
        style_ = {};
    } else {
        return false;
    }
    return true;
}

void PageRenderer::print(std::uint8_t byte) {
    const int width = style_.charUnits();
    // A line fuller than the paper goes on at the start of the next one.
    if (x_ + width > kLineUnits) newLine();
    std::vector<Run>& runs = page_.runs;
    const bool continues = !runs.empty() && runs.back().line == line_ &&
                           runs.back().style == style_ &&
                           runs.back().x + static_cast<int>(runs.back().text.size()) * width == x_;
    if (continues)
        runs.back().text += static_cast<char>(byte);
    else if (!isBlank(byte))
        runs.push_back({line_, x_, style_, std::string(1, static_cast<char>(byte))});
    x_ += width;
}

// A line feed also returns the carriage, as a printer set to add carriage returns does.
void PageRenderer::newLine() {
    x_ = 0;
    if (++line_ == kLinesPerPage) newPage();
}

void PageRenderer::newPage() {
    if (page_.runs.empty()) {
        ++blankPagesHeld_;
    } else {
        for (Run& run : page_.runs)
            while (isBlank(static_cast<std::uint8_t>(run.text.back())))
                run.text.pop_back();
        const Page blank;
        for (; blankPagesHeld_ > 0; --blankPagesHeld_, ++pagesOut_)
            out_(blank);
        out_(page_);
        ++pagesOut_;
        page_.runs.clear();
    }
    line_ = 0;
    x_ = 0;
}

void PageRenderer::finish() {
    if (leadInHeld_) {
        leadInHeld_ = false;
        print(codes_.leadIn);
    }
    if (!page_.runs.empty()) newPage();
    blankPagesHeld_ = 0;
}

std::vector<Page> renderPages(const PrinterCodes& codes, std::string_view stream) {
    std::vector<Page> pages;
    PageRenderer renderer(codes, [&](const Page& page) { pages.push_back(page); });
    renderer.feed(stream);
    renderer.finish();
    return pages;
}

bool looksLikePrinterStream(std::string_view bytes) {
    if (bytes.starts_with("%PDF-")) return false;
    std::size_t lineLength = 0;
    for (char c : bytes) {
        if (c == '\n' || c == '\f') {
            lineLength = 0;
        } else if (++lineLength > kLongestLine) {
            return false;
        }
    }
    return true;
}

} // namespace vantro::platform::print_pdf
