#include "platform/terminal_backend.h"

#include "platform/cp437.h"
#include "platform/terminal_keys.h"

// Functions only: curses macros such as border() would clash with our names.
#define NCURSES_NOMACROS
#include <curses.h>
#include <langinfo.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace vantro::platform {
namespace {

// The curses colour of each PC colour 0-7 (black, blue, green, cyan, red, magenta,
// brown, white); 8-15 are the bright ones, 8 further on.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

short cursesColour(int pc) {
    return static_cast<short>(kCursesColour[pc & 7] + (pc & 8));
}

constexpr int kHandledSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previousActions[std::size(kHandledSignals)];

// Gives the terminal back and ends at once, as ncurses itself does on these signals.
extern "C" void endOnSignal(int signal) {
    endwin();
    static const char message[] = "ended: interrupted\n";
    [[maybe_unused]] auto written = ::write(STDERR_FILENO, message, sizeof message - 1);
    _exit(128 + signal);
}

// Installed before ncurses starts, so that it leaves them in place.
void installSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = endOnSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kHandledSignals); ++i)
        sigaction(kHandledSignals[i], &action, &previousActions[i]);
}

void restoreSignalHandlers() {
    for (std::size_t i = 0; i < std::size(kHandledSignals); ++i)
        sigaction(kHandledSignals[i], &previousActions[i], nullptr);
}

// The glyphs need a UTF-8 character type; other locale categories stay "C" so
// numbers keep their decimal point.
void useUtf8Characters() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

} // namespace

TerminalBackend::TerminalBackend(std::FILE* in, std::FILE* out, const char* type) {
    if (!isatty(fileno(in)) || !isatty(fileno(out)))
        throw std::runtime_error("not a terminal; give --keys FILE to run headless");
    useUtf8Characters();
    installSignalHandlers();
    terminal_ = newterm(type, out, in);
    if (!terminal_) {
        restoreSignalHandlers();
        throw std::runtime_error("cannot use this terminal; check TERM");
    }
    set_term(terminal_);
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    set_escdelay(25);
    startColours();
    layOut();
}

TerminalBackend::~TerminalBackend() {
    finish();
    delscreen(terminal_);
    restoreSignalHandlers();
}

void TerminalBackend::finish() {
    if (finished_.exchange(true)) return;
    endwin();
}

void TerminalBackend::startColours() {
    if (!has_colors() || start_color() == ERR) return;
    palette_ = COLORS >= 16 && COLOR_PAIRS >= 256 ? 16 : 8;
    // Pair 0 is black on black, so 8 colours fit the 64 pairs of plain terminals.
    assume_default_colors(COLOR_BLACK, COLOR_BLACK);
    for (int foreground = 0; foreground < palette_; ++foreground) {
        for (int background = 0; background < palette_; ++background) {
            int pair = pairFor(foreground, background);
            if (pair == 0) continue;
            init_pair(static_cast<short>(pair), cursesColour(foreground), cursesColour(background));
        }
    }
}

int TerminalBackend::pairFor(int foreground, int background) const {
    return palette_ == 0 ? 0 : foreground * palette_ + background;
}

void TerminalBackend::attach(Screen& screen) {
    screen_ = &screen;
    layOut();
}

bool TerminalBackend::tooSmall() const {
    return LINES < Screen::kRows || COLS < Screen::kColumns;
}

// Forgets what was drawn: the next draw paints everything at the new place.
void TerminalBackend::layOut() {
    top_ = std::max(0, (LINES - Screen::kRows) / 2);
    left_ = std::max(0, (COLS - Screen::kColumns) / 2);
    drawnVersions_.fill(~std::uint64_t{0});
    drawnBorder_ = -1;
    werase(stdscr);
}

void TerminalBackend::waitForRoom() {
    wtimeout(stdscr, -1);
    while (tooSmall()) {
        werase(stdscr);
        wattrset(stdscr, static_cast<int>(COLOR_PAIR(pairFor(7, 0))));
        mvwprintw(stdscr, 0, 0, "VANTRO needs a terminal of 80x25 or more; this one is %dx%d.",
                  COLS, LINES);
        mvwaddstr(stdscr, 1, 0, "Enlarge it to go on.");
        wrefresh(stdscr);
        wint_t key = 0;
        wget_wch(stdscr, &key); // a resize comes as KEY_RESIZE; other keys are dropped
    }
    layOut();
}

void TerminalBackend::drawBorder() {
    int border = screen_->border();
    int colour = palette_ == 16 ? border : border & 7;
    wattrset(stdscr, static_cast<int>(COLOR_PAIR(pairFor(0, colour))));
    int right = left_ + Screen::kColumns;
    for (int y = 0; y < LINES; ++y) {
        if (y < top_ || y >= top_ + Screen::kRows) {
            mvwhline(stdscr, y, 0, ' ', COLS);
        } else {
            if (left_ > 0) mvwhline(stdscr, y, 0, ' ', left_);
            if (right < COLS) mvwhline(stdscr, y, right, ' ', COLS - right);
        }
    }
    drawnBorder_ = border;
}

void TerminalBackend::drawRow(int row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
        const Cell& cell = screen_->cell(row, column);
        attr_t attributes = cell.foreground >= 16 ? A_BLINK : A_NORMAL;
        int foreground = cell.foreground & 15;
        int background = cell.background & 7;
        if (palette_ != 16 && foreground >= 8) {
            attributes |= A_BOLD;
            foreground &= 7;
        }
        if (palette_ == 0 && background != 0) attributes |= A_REVERSE;
        wchar_t glyph[2] = {static_cast<wchar_t>(cp437::toUnicode(cell.character)), L'\0'};
        cchar_t shown;
        setcchar(&shown, glyph, attributes, static_cast<short>(pairFor(foreground, background)),
                 nullptr);
        // On the terminal's bottom right cell this reports an error after writing the
        // glyph, as the cursor cannot move on; the cell is drawn all the same.
        mvwadd_wch(stdscr, top_ + row - 1, left_ + column - 1, &shown);
    }
}

void TerminalBackend::draw() {
    if (finished_ || !screen_) return;
    if (tooSmall()) waitForRoom();
    if (drawnBorder_ != screen_->border()) drawBorder();
    for (int row = 1; row <= Screen::kRows; ++row) {
        if (drawnVersions_[row - 1] == screen_->rowVersion(row)) continue;
        drawRow(row);
        drawnVersions_[row - 1] = screen_->rowVersion(row);
    }
    wmove(stdscr, top_ + screen_->cursorRow() - 1, left_ + screen_->cursorColumn() - 1);
    wrefresh(stdscr);
    lastDraw_ = std::chrono::steady_clock::now();
}

// Long output is drawn at most every kDrawInterval, so the terminal keeps up.
void TerminalBackend::screenChanged() {
    if (++changesSinceClockCheck_ < kChangesPerClockCheck) return;
    changesSinceClockCheck_ = 0;
    if (std::chrono::steady_clock::now() - lastDraw_ >= kDrawInterval) draw();
}

void TerminalBackend::pause(int milliseconds) {
    draw();
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::optional<std::string> TerminalBackend::pollKey() {
    screenChanged();
    return readKey(false);
}

std::string TerminalBackend::waitKey() {
    draw();
    return *readKey(true);
}

std::optional<std::string> TerminalBackend::readKey(bool wait) {
    wtimeout(stdscr, wait ? -1 : 0);
    for (;;) {
        wint_t value = 0;
        errno = 0;
        int status = wget_wch(stdscr, &value);
        if (status == ERR) {
            if (!wait) return std::nullopt;
            if (errno == EINTR) continue;
            throw std::runtime_error("the terminal is gone");
        }
        bool isKeyCode = status == KEY_CODE_YES;
        if (isKeyCode && value == KEY_RESIZE) {
            layOut();
            draw();
            continue;
        }
        if (auto key = pcKeyFor(isKeyCode, value)) return key;
    }
}

} // namespace vantro::platform
