#pragma once

#include "platform/backend.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>

struct screen; // ncurses' terminal handle

namespace vantro::platform {

// Shows the emulated screen in a real terminal through ncurses and reads its keys.
//
// Only rows whose version changed are redrawn, before every wait for a key or pause
// and, during long output, at most every kDrawInterval. A terminal larger than 80x25
// shows the screen centred in a frame of the border colour; a smaller one shows a
// notice until it is enlarged. The terminal is given back on finish(), on
// destruction and on SIGINT, SIGTERM or SIGHUP.
class TerminalBackend : public Backend {
  public:
    static constexpr std::chrono::milliseconds kDrawInterval{30};
    // Reading the clock costs more than most screen changes: look at it only so often.
    static constexpr int kChangesPerClockCheck = 32;

    // Takes over the terminal on `in` and `out`; `type` overrides $TERM. Throws
    // std::runtime_error when they are not a terminal.
    explicit TerminalBackend(std::FILE* in = stdin, std::FILE* out = stdout,
                             const char* type = nullptr);
    ~TerminalBackend() override;
    TerminalBackend(const TerminalBackend&) = delete;
    TerminalBackend& operator=(const TerminalBackend&) = delete;

    void attach(Screen& screen) override;
    void pause(int milliseconds) override;
    std::optional<std::string> pollKey() override;
    std::string waitKey() override;
    void screenChanged() override;
    void finish() override;

  private:
    void startColours();
    void layOut();
    bool tooSmall() const;
    void waitForRoom();
    void draw();
    void drawRow(int row);
    void drawBorder();
    int pairFor(int foreground, int background) const;
    std::optional<std::string> readKey(bool wait);

    struct screen* terminal_ = nullptr;
    Screen* screen_ = nullptr;
    std::array<std::uint64_t, 25> drawnVersions_{};
    int drawnBorder_ = -1;
    int top_ = 0;
    int left_ = 0;
    int palette_ = 0; // colours per pair component: 16, 8, or 0 without colour
    std::chrono::steady_clock::time_point lastDraw_{};
    int changesSinceClockCheck_ = 0;
    std::atomic<bool> finished_ = false;
};

} // namespace vantro::platform
