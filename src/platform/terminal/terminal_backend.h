#pragma once

#include "platform/pc/backend.h"
#include "platform/terminal/scrollback.h"
#include "platform/terminal/terminal_device.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>

namespace vantro::platform {

// Shows the emulated screen in a real terminal and reads its keys. The screen stays the
// one model; this is a client of it that decides what the terminal shows.
//
// Only rows whose version changed are redrawn, before every wait for a key or pause
// and, during long output, at most every kDrawInterval. A terminal larger than 80x25
// shows the screen centred in a frame of the border colour; a smaller one shows a
// notice until it is enlarged.
//
// Rows that scroll off the text window, the text window as it stood before the
// screen is cleared, and every row the operator was shown before the program wiped
// or overwrote its text (a message shown for a moment, an earlier form) are kept, in
// the order they went (kScrollbackRows of them). Alt+PgUp,
// Alt+PgDn and the mouse wheel page through them while the program runs on; the
// bottom row then says so, and any other key returns to the live screen and goes to
// the program. Pause or Ctrl-S holds the program at its next screen output until the
// next key, which the program does not get. At the end the last screen is left in
// the terminal as text.
class TerminalBackend : public Backend {
  public:
    static constexpr std::chrono::milliseconds kDrawInterval{30};
    // Reading the clock costs more than most screen changes: look at it only so often.
    static constexpr int kChangesPerClockCheck = 32;
    static constexpr std::size_t kScrollbackRows = 5000;
    static constexpr int kPageRows = Screen::kWindowRows - 1; // one row stays in view
    static constexpr int kWheelRows = 3;

    // Takes over the terminal on `in` and `out` through ncurses; `type` overrides
    // $TERM. Throws std::runtime_error when they are not a terminal.
    explicit TerminalBackend(std::FILE* in = stdin, std::FILE* out = stdout,
                             const char* type = nullptr);
    explicit TerminalBackend(std::unique_ptr<TerminalDevice> device);
    ~TerminalBackend() override;
    TerminalBackend(const TerminalBackend&) = delete;
    TerminalBackend& operator=(const TerminalBackend&) = delete;

    void attach(Screen& screen) override;
    void pause(int milliseconds) override;
    std::optional<std::string> pollKey() override;
    std::string waitKey() override;
    void screenChanged() override;
    void rowScrolledOff(const ScreenRow& row) override;
    void screenClearing(const Screen& screen) override;
    // Gives the terminal back, leaving the last screen in it as text.
    void finish() override;

  private:
    void layOut();
    bool tooSmall() const;
    void waitForRoom();
    void draw();
    void drawLive();
    void drawScrolledBack();
    void drawNotice(const std::string& text);
    std::optional<std::string> nextProgramKey(bool wait);
    std::optional<std::string> take(const TerminalKey& key);
    void lookBack(int rows);
    void keep(const ScreenRow& row);
    void keepIfWiped(int row, const ScreenRow& now);
    void takeWaitingKeys();
    void hold();

    std::unique_ptr<TerminalDevice> device_;
    Screen* screen_ = nullptr;
    Scrollback scrollback_{kScrollbackRows};
    int rowsBack_ = 0; // how far the view is scrolled back; 0 shows the live screen
    bool held_ = false;
    std::deque<std::string> keysForProgram_; // read while the program was not asking
    std::array<std::uint64_t, Screen::kRows> drawnVersions_{};
    // The text window's rows as the operator last saw them live.
    std::array<ScreenRow, Screen::kWindowRows> shownRows_{};
    int drawnBorder_ = -1;
    int top_ = 0;
    int left_ = 0;
    std::chrono::steady_clock::time_point lastDraw_{};
    int changesSinceClockCheck_ = 0;
    std::atomic<bool> finished_ = false;
};

} // namespace vantro::platform
