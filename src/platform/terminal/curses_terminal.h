#pragma once

#include "platform/terminal/terminal_device.h"

#include <cstdio>

struct screen; // ncurses' terminal handle

namespace vantro::platform {

// A real terminal through ncurses. Bytes show as their code page 437 glyphs, PC
// colours as the terminal's 16 or 8 colours (bright ones bold with 8), or reversed
// cells without colour. Alt+PgUp, Alt+PgDn, Pause, Ctrl-S and the mouse wheel reach
// the backend as terminal actions. The terminal is given back on close(), on
// destruction and on SIGINT, SIGTERM or SIGHUP; a signal leaves the screen kept by
// keepOnSignal() and "ended: interrupted" behind.
class CursesTerminal : public TerminalDevice {
  public:
    // Takes over the terminal on `in` and `out`; `type` overrides $TERM. Throws
    // std::runtime_error when they are not a terminal.
    CursesTerminal(std::FILE* in, std::FILE* out, const char* type);
    ~CursesTerminal() override;
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;

    int lines() const override;
    int columns() const override;
    void erase() override;
    void paint(int line, int column, std::span<const Cell> cells) override;
    void paintBorder(int top, int left, int colour) override;
    void paintTooSmall() override;
    void placeCursor(int line, int column) override;
    void update() override;
    std::optional<TerminalKey> readKey(bool wait) override;
    void keepOnSignal(const Screen& screen) override;
    void close(std::string_view textLeft) override;

  private:
    void startColours();
    void takeOwnKeys();
    int pairFor(int foreground, int background) const;

    struct screen* terminal_ = nullptr;
    std::FILE* out_;
    int palette_ = 0; // colours per pair component: 16, 8, or 0 without colour
    bool closed_ = false;
};

} // namespace vantro::platform
