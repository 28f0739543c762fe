/*
 * Keeps the 80x25 text screen as cells plus a cursor, with pendingWrap_ marking a cursor that
 * waits past column 80. write splits text into control codes, which control handles, and runs of
 * shown characters, which it copies straight into the row. lineFeed and scrollWindow move the
 * cursor and the rows. Each row change stamps rowVersions_ through touch, and each public change
 * ends in changed(), which, like the scroll and clear hooks, reaches the observer only if one is
 * set.
 */
#include "platform/pc/screen.h"

#include <algorithm>
#include <array>

namespace vantro::platform {

Screen::Screen() {
    // Runs before any observer can be set, so only the cells and the cursor are set up.
    clear();
}

void Screen::locate(int row, int column) {
    // Out-of-range positions are pulled to the edge: locate(0, 99) puts the cursor at row 1,
    // column 80.
    row_ = std::clamp(row, 1, kRows);
    column_ = std::clamp(column, 1, kColumns);
    pendingWrap_ = false;
    changed();
}

void Screen::setForeground(int colour) {
    // Keeps 0-31, the 16 colours and their blinking forms; colours apply only to later writes, so
    // no change is signalled.
    foreground_ = colour & 31;
}
void Screen::setBackground(int colour) {
    background_ = colour & 7;
}

void Screen::setBorder(int colour) {
    border_ = colour & 15;
    changed();
}

namespace {

// Codes the screen acts on instead of showing them.
constexpr bool isControlCode(std::uint8_t code) {
    return code == 7 || code == 13 || (code >= 28 && code <= 31);
}

// Built at compile time so that write tests each byte with one lookup.
constexpr std::array<bool, 256> kControlCodes = [] {
    std::array<bool, 256> codes{};
    for (int code = 0; code < 256; ++code)
        codes[static_cast<std::size_t>(code)] = isControlCode(static_cast<std::uint8_t>(code));
    return codes;
}();

// The length of the run of shown characters at the start of the text.
std::size_t shownRun(std::string_view text) {
    return static_cast<std::size_t>(
        std::find_if(text.begin(), text.end(),
                     [](char c) { return kControlCodes[static_cast<std::uint8_t>(c)]; }) -
        text.begin());
}

} // namespace

void Screen::write(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto code = static_cast<std::uint8_t>(text[i]);
        if (kControlCodes[code]) {
            control(code);
            ++i;
            continue;
        }
        // A run of shown characters, up to the end of the row, in one go.
        if (pendingWrap_) lineFeed();
        // Example: at column 78 room is 3, so "ABCD" writes "ABC" into columns 78 to 80 and sets
        // the cursor waiting; the next pass wraps before writing "D".
        const std::size_t room = static_cast<std::size_t>(kColumns - column_ + 1);
        const std::size_t run = shownRun(text.substr(i, std::min(room, text.size() - i)));
        const auto foreground = static_cast<std::uint8_t>(foreground_);
        const auto background = static_cast<std::uint8_t>(background_);
        Cell* cells = cells_[row_ - 1].data() + (column_ - 1);
        const char* characters = text.data() + i;
        for (std::size_t k = 0; k < run; ++k)
            cells[k] = Cell{static_cast<std::uint8_t>(characters[k]), foreground, background};
        i += run;
        touch(row_);
        // The row is full: the cursor stays on column 80 and waits instead of wrapping at once.
        if (run == room) {
            column_ = kColumns;
            pendingWrap_ = true;
        } else {
            column_ += static_cast<int>(run);
        }
    }
    // One notification covers the whole text, besides those that locate sends for cursor codes.
    changed();
}

void Screen::control(std::uint8_t code) {
    switch (code) {
    case 7:
        bell();
        break;
    case 13:
        lineFeed();
        break;
    case 28:
        // Goes through locate, so moves stop at the screen edge and end a pending wrap; from a
        // cursor waiting at 80, left goes to 79.
        locate(row_, column_ + 1);
        break;
    case 29:
        locate(row_, column_ - 1);
        break;
    case 30:
        locate(row_ - 1, column_);
        break;
    default:
        // Only code 31 reaches here, since control is called for control codes only and every
        // other one has its own case.
        locate(row_ + 1, column_);
    }
}

void Screen::endLine() {
    lineFeed();
    changed();
}

void Screen::blankToRowEnd() {
    // A waiting cursor is past the row's last column, so nothing remains to blank.
    if (pendingWrap_) return;
    const Cell blank{' ', static_cast<std::uint8_t>(foreground_),
                     static_cast<std::uint8_t>(background_)};
    std::fill(cells_[row_ - 1].begin() + (column_ - 1), cells_[row_ - 1].end(), blank);
    touch(row_);
    changed();
}

void Screen::clear() {
    // The observer sees the old contents before they are blanked.
    if (observer_) observer_->screenClearing(*this);
    for (int r = 1; r <= kRows; ++r) {
        cells_[r - 1].fill(Cell{' ', static_cast<std::uint8_t>(foreground_),
                                static_cast<std::uint8_t>(background_)});
        touch(r);
    }
    row_ = 1;
    column_ = 1;
    pendingWrap_ = false;
    changed();
}

void Screen::bell() {
    ++bells_;
    changed();
}

void Screen::lineFeed() {
    pendingWrap_ = false;
    column_ = 1;
    // Also taken on row 25, which only locate reaches: the window scrolls and the cursor lands on
    // row 24, while row 25 itself never moves.
    if (row_ >= kWindowRows) {
        scrollWindow();
        row_ = kWindowRows;
    } else {
        ++row_;
    }
}

void Screen::scrollWindow() {
    // Row 1 is reported before it is overwritten.
    if (observer_) observer_->rowScrolledOff(cells_[0]);
    for (int r = 1; r < kWindowRows; ++r) {
        cells_[r - 1] = cells_[r];
        touch(r);
    }
    cells_[kWindowRows - 1].fill(
        Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)});
    touch(kWindowRows);
}

void Screen::touch(int row) {
    // Each row takes the next value of one shared counter, so a row changed later always has a
    // higher version than one changed earlier.
    rowVersions_[row - 1] = ++version_;
}

void Screen::changed() {
    if (observer_) observer_->screenChanged();
}

} // namespace vantro::platform
