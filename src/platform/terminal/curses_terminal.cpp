#include "platform/terminal/curses_terminal.h"

#include "platform/core/cp437.h"
#include "platform/pc/screen_text.h"

// Functions only: curses macros such as border() would clash with our names.
#define NCURSES_NOMACROS
#include <curses.h>
#include <langinfo.h>

#include <atomic>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <termios.h>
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

// What a signal leaves behind: read by the handler, so kept outside any object.
std::atomic<const Screen*> screenAtSignal = nullptr;
std::atomic<int> screenOutput = STDOUT_FILENO;

void writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written <= 0) return;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Gives the terminal back, leaves the last screen in it and ends at once, as ncurses
// itself does on these signals. Only calls that allocate nothing.
extern "C" void endOnSignal(int signal) {
    endwin();
    if (const Screen* screen = screenAtSignal.load()) {
        static char text[kScreenTextCapacity];
        writeAll(screenOutput.load(), text, writeScreenText(*screen, text, sizeof text));
    }
    static const char message[] = "ended: interrupted\n";
    writeAll(STDERR_FILENO, message, sizeof message - 1);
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

// Ctrl-S holds the output in the backend, so the terminal driver must pass it on
// instead of stopping the output itself.
void passCtrlS(std::FILE* in) {
    termios modes{};
    if (tcgetattr(fileno(in), &modes) != 0) return;
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
    tcsetattr(fileno(in), TCSANOW, &modes);
    def_prog_mode(); // kept by ncurses across endwin() and refresh
}

} // namespace

CursesTerminal::CursesTerminal(std::FILE* in, std::FILE* out, const char* type) : out_(out) {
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
    screenOutput = fileno(out);
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    set_escdelay(25);
    passCtrlS(in);
    takeOwnKeys();
    startColours();
}

CursesTerminal::~CursesTerminal() {
    close({});
    delscreen(terminal_);
    restoreSignalHandlers();
}

void CursesTerminal::takeOwnKeys() {
    for (const OwnKey& key : ownKeys())
        define_key(key.sequence, static_cast<int>(key.code));
    // Only the wheel: clicks mean nothing to the suite.
    mousemask(BUTTON4_PRESSED | BUTTON5_PRESSED, nullptr);
    mouseinterval(0);
}

void CursesTerminal::startColours() {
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

int CursesTerminal::pairFor(int foreground, int background) const {
    return palette_ == 0 ? 0 : foreground * palette_ + background;
}

int CursesTerminal::lines() const {
    return LINES;
}

int CursesTerminal::columns() const {
    return COLS;
}

void CursesTerminal::erase() {
    werase(stdscr);
}

void CursesTerminal::paint(int line, int column, std::span<const Cell> cells) {
    for (const Cell& cell : cells) {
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
        mvwadd_wch(stdscr, line, column++, &shown);
    }
}

void CursesTerminal::paintBorder(int top, int left, int colour) {
    wattrset(stdscr,
             static_cast<int>(COLOR_PAIR(pairFor(0, palette_ == 16 ? colour : colour & 7))));
    int bottom = top + Screen::kRows;
    int right = left + Screen::kColumns;
    for (int y = 0; y < LINES; ++y) {
        if (y < top || y >= bottom) {
            mvwhline(stdscr, y, 0, ' ', COLS);
        } else {
            if (left > 0) mvwhline(stdscr, y, 0, ' ', left);
            if (right < COLS) mvwhline(stdscr, y, right, ' ', COLS - right);
        }
    }
}

void CursesTerminal::paintTooSmall() {
    werase(stdscr);
    wattrset(stdscr, static_cast<int>(COLOR_PAIR(pairFor(7, 0))));
    mvwprintw(stdscr, 0, 0, "VANTRO needs a terminal of 80x25 or more; this one is %dx%d.", COLS,
              LINES);
    mvwaddstr(stdscr, 1, 0, "Enlarge it to go on.");
}

void CursesTerminal::placeCursor(int line, int column) {
    wmove(stdscr, line, column);
}

void CursesTerminal::update() {
    wrefresh(stdscr);
}

std::optional<TerminalKey> CursesTerminal::readKey(bool wait) {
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
        if (!isKeyCode || value != KEY_MOUSE) return terminalKeyFor(isKeyCode, value);
        MEVENT event{};
        if (getmouse(&event) != OK) continue;
        if (event.bstate & BUTTON4_PRESSED) return TerminalKey{TerminalAction::WheelBack, {}};
        if (event.bstate & BUTTON5_PRESSED) return TerminalKey{TerminalAction::WheelForward, {}};
    }
}

void CursesTerminal::keepOnSignal(const Screen& screen) {
    screenAtSignal = &screen;
}

void CursesTerminal::close(std::string_view textLeft) {
    if (closed_) return;
    closed_ = true;
    screenAtSignal = nullptr;
    endwin();
    std::fwrite(textLeft.data(), 1, textLeft.size(), out_);
    std::fflush(out_);
}

} // namespace vantro::platform
