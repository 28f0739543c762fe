#include "platform/terminal/terminal_backend.h"

#include "platform/terminal/curses_terminal.h"
#include "platform/pc/screen_text.h"

#include <algorithm>
#include <string>
#include <thread>

namespace vantro::platform {
namespace {

constexpr std::uint64_t kNotDrawn = ~std::uint64_t{0};

// A row of the terminal's own, black on white, to tell the operator what the view is.
ScreenRow noticeRow(const std::string& text) {
    ScreenRow row;
    row.fill(Cell{' ', 0, 7});
    for (std::size_t i = 0; i < text.size() && i < row.size(); ++i)
        row[i].character = static_cast<std::uint8_t>(text[i]);
    return row;
}

bool isBlank(const ScreenRow& row) {
    return std::all_of(row.begin(), row.end(), [](const Cell& cell) {
        return cell.character == ' ' || cell.character == 0;
    });
}

// Blank, or an empty field's underscore: typing over it loses nothing.
bool showsNothing(std::uint8_t character) {
    return character == ' ' || character == 0 || character == '_';
}

// True when some character `before` showed is no longer there in `after`.
bool wipes(const ScreenRow& before, const ScreenRow& after) {
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!showsNothing(before[i].character) && before[i].character != after[i].character)
            return true;
    return false;
}

} // namespace

TerminalBackend::TerminalBackend(std::FILE* in, std::FILE* out, const char* type)
    : TerminalBackend(std::make_unique<CursesTerminal>(in, out, type)) {}

TerminalBackend::TerminalBackend(std::unique_ptr<TerminalDevice> device)
    : device_(std::move(device)) {
    layOut();
}

TerminalBackend::~TerminalBackend() {
    finish();
}

void TerminalBackend::finish() {
    if (finished_.exchange(true)) return;
    std::string text(kScreenTextCapacity, '\0');
    text.resize(screen_ ? writeScreenText(*screen_, text.data(), text.size()) : 0);
    device_->close(text);
}

void TerminalBackend::attach(Screen& screen) {
    screen_ = &screen;
    device_->keepOnSignal(screen);
    layOut();
}

bool TerminalBackend::tooSmall() const {
    return device_->lines() < Screen::kRows || device_->columns() < Screen::kColumns;
}

// Forgets what was drawn: the next draw paints everything at the new place.
void TerminalBackend::layOut() {
    top_ = std::max(0, (device_->lines() - Screen::kRows) / 2);
    left_ = std::max(0, (device_->columns() - Screen::kColumns) / 2);
    drawnVersions_.fill(kNotDrawn);
    drawnBorder_ = -1;
    device_->erase();
}

void TerminalBackend::waitForRoom() {
    while (tooSmall()) {
        device_->paintTooSmall();
        device_->update();
        device_->readKey(true); // a resize comes as a key; other keys are dropped
    }
    layOut();
}

void TerminalBackend::draw() {
    if (finished_ || !screen_) return;
    if (tooSmall()) waitForRoom();
    if (drawnBorder_ != screen_->border()) {
        device_->paintBorder(top_, left_, screen_->border());
        drawnBorder_ = screen_->border();
    }
    if (rowsBack_ > 0)
        drawScrolledBack();
    else
        drawLive();
    device_->update();
    lastDraw_ = std::chrono::steady_clock::now();
}

void TerminalBackend::drawLive() {
    for (int row = 1; row <= Screen::kRows; ++row) {
        if (drawnVersions_[row - 1] == screen_->rowVersion(row)) continue;
        if (row <= Screen::kWindowRows) {
            keepIfWiped(row, screen_->row(row));
            shownRows_[static_cast<std::size_t>(row - 1)] = screen_->row(row);
        }
        device_->paint(top_ + row - 1, left_, screen_->row(row));
        drawnVersions_[row - 1] = screen_->rowVersion(row);
    }
    if (held_) drawNotice("Output held: press any key to go on");
    device_->placeCursor(top_ + screen_->cursorRow() - 1, left_ + screen_->cursorColumn() - 1);
}

// The text window as it stood `rowsBack_` rows ago: kept rows, then the live window.
void TerminalBackend::drawScrolledBack() {
    const std::size_t kept = scrollback_.size();
    for (int line = 0; line < Screen::kWindowRows; ++line) {
        std::size_t n = kept - static_cast<std::size_t>(rowsBack_) + static_cast<std::size_t>(line);
        const ScreenRow& row =
            n < kept ? scrollback_.row(n) : screen_->row(static_cast<int>(n - kept) + 1);
        device_->paint(top_ + line, left_, row);
    }
    drawNotice("Scrolled back " + std::to_string(rowsBack_) +
               " rows. Alt+PgDn: forward; any other key: live screen");
    drawnVersions_.fill(kNotDrawn);
    device_->placeCursor(top_ + Screen::kRows - 1, left_);
}

// Shown on the bottom row in place of the screen's row 25.
void TerminalBackend::drawNotice(const std::string& text) {
    device_->paint(top_ + Screen::kRows - 1, left_, noticeRow(text));
    drawnVersions_[Screen::kRows - 1] = kNotDrawn;
}

// Long output is drawn at most every kDrawInterval, so the terminal keeps up; the
// keys typed meanwhile are looked at then.
void TerminalBackend::screenChanged() {
    if (++changesSinceClockCheck_ < kChangesPerClockCheck) return;
    changesSinceClockCheck_ = 0;
    if (std::chrono::steady_clock::now() - lastDraw_ < kDrawInterval) return;
    draw();
    takeWaitingKeys();
}

void TerminalBackend::keep(const ScreenRow& row) {
    scrollback_.push(row);
    // The view stays on the rows it shows while the program writes on.
    if (rowsBack_ > 0) rowsBack_ = std::min(rowsBack_ + 1, static_cast<int>(scrollback_.size()));
}

// A row shown live whose text is about to go (overwritten or wiped in place) is kept
// as it was shown, so a message shown for a moment can still be read back.
void TerminalBackend::keepIfWiped(int row, const ScreenRow& now) {
    const ScreenRow& shown = shownRows_[static_cast<std::size_t>(row - 1)];
    if (wipes(shown, now)) keep(shown);
}

void TerminalBackend::rowScrolledOff(const ScreenRow& row) {
    keepIfWiped(1, row);
    keep(row);
    // What was shown moves up with the window.
    std::move(shownRows_.begin() + 1, shownRows_.end(), shownRows_.begin());
    shownRows_.back() = ScreenRow{};
}

// A screen cleared right after a report would take the report with it: its rows go
// where scrolled rows go, down to the last that shows anything.
void TerminalBackend::screenClearing(const Screen& screen) {
    int lastShown = Screen::kWindowRows;
    while (lastShown > 0 && isBlank(screen.row(lastShown)))
        --lastShown;
    for (int row = 1; row <= Screen::kWindowRows; ++row) {
        keepIfWiped(row, screen.row(row));
        if (row <= lastShown) keep(screen.row(row));
    }
    shownRows_.fill(ScreenRow{});
}

void TerminalBackend::pause(int milliseconds) {
    draw();
    takeWaitingKeys();
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::optional<std::string> TerminalBackend::pollKey() {
    screenChanged();
    return nextProgramKey(false);
}

std::string TerminalBackend::waitKey() {
    draw();
    return *nextProgramKey(true);
}

std::optional<std::string> TerminalBackend::nextProgramKey(bool wait) {
    for (;;) {
        if (!keysForProgram_.empty()) {
            std::string key = std::move(keysForProgram_.front());
            keysForProgram_.pop_front();
            return key;
        }
        auto key = device_->readKey(wait);
        if (!key) return std::nullopt;
        if (auto forProgram = take(*key)) return forProgram;
    }
}

// Keys typed while the program writes: the terminal's own are acted on at once, the
// others wait for the program.
void TerminalBackend::takeWaitingKeys() {
    while (auto key = device_->readKey(false))
        if (auto forProgram = take(*key)) keysForProgram_.push_back(std::move(*forProgram));
}

// Acts on a key; returns the PC key it gives the program, if any.
std::optional<std::string> TerminalBackend::take(const TerminalKey& key) {
    switch (key.action) {
    case TerminalAction::Resize:
        layOut();
        draw();
        return std::nullopt;
    case TerminalAction::PageBack:
        lookBack(kPageRows);
        return std::nullopt;
    case TerminalAction::PageForward:
        lookBack(-kPageRows);
        return std::nullopt;
    case TerminalAction::WheelBack:
        lookBack(kWheelRows);
        return std::nullopt;
    case TerminalAction::WheelForward:
        lookBack(-kWheelRows);
        return std::nullopt;
    case TerminalAction::Hold:
        hold();
        return std::nullopt;
    case TerminalAction::PcKey:
    case TerminalAction::Other:
        break;
    }
    if (rowsBack_ > 0) {
        rowsBack_ = 0;
        draw();
    }
    if (key.action == TerminalAction::PcKey) return key.pcKey;
    return std::nullopt;
}

void TerminalBackend::lookBack(int rows) {
    rowsBack_ = std::clamp(rowsBack_ + rows, 0, static_cast<int>(scrollback_.size()));
    draw();
}

// Keeps the program here until a key other than the terminal's own paging keys; that
// key only ends the hold.
void TerminalBackend::hold() {
    held_ = true;
    draw();
    while (held_) {
        TerminalKey key = *device_->readKey(true);
        switch (key.action) {
        case TerminalAction::Resize:
        case TerminalAction::PageBack:
        case TerminalAction::PageForward:
        case TerminalAction::WheelBack:
        case TerminalAction::WheelForward:
            take(key);
            break;
        default:
            held_ = false;
            rowsBack_ = 0;
        }
    }
    draw();
}

} // namespace vantro::platform
