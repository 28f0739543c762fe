#pragma once

#include "platform/pc/screen.h"
#include "platform/terminal/terminal_keys.h"

#include <optional>
#include <span>
#include <string_view>

namespace vantro::platform {

// A real terminal as the terminal backend uses it: cells painted at places, a cursor,
// keys. Lines and columns count from 0. Painting shows only at update().
class TerminalDevice {
  public:
    virtual ~TerminalDevice() = default;

    virtual int lines() const = 0;
    virtual int columns() const = 0;
    // Forgets everything painted: the next update shows only what is painted after.
    virtual void erase() = 0;
    virtual void paint(int line, int column, std::span<const Cell> cells) = 0;
    // Paints everything outside the 80x25 screen at `top`, `left` in `colour`.
    virtual void paintBorder(int top, int left, int colour) = 0;
    // Says that the terminal is smaller than 80x25.
    virtual void paintTooSmall() = 0;
    virtual void placeCursor(int line, int column) = 0;
    virtual void update() = 0;
    // The next key; with `wait` blocks until there is one, else nothing when none is
    // waiting.
    virtual std::optional<TerminalKey> readKey(bool wait) = 0;
    // The screen to leave in the terminal should a signal end the run.
    virtual void keepOnSignal(const Screen& screen) = 0;
    // Gives the terminal back and writes `textLeft` into its normal scrollback.
    virtual void close(std::string_view textLeft) = 0;
};

} // namespace vantro::platform
