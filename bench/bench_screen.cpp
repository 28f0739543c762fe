// Characters per second written through the screen model: headless, and drawn by
// the terminal backend into a pseudo-terminal.
#include "platform/headless/headless_backend.h"
#include "platform/terminal/terminal_backend.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <pty.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using namespace vantro::platform;

// A line of a typical listing.
const std::string kLine =
    "00123 SMITH, JOHN           12-31-2023  RENTAL     $1,234.56     $98.76  C";

// Writes screenfuls of listing lines, each line scrolling the text window at the end.
void writeListing(benchmark::State& state, Screen& screen, Backend* drawnAfterEachScreen) {
    std::int64_t characters = 0;
    for (auto _ : state) {
        for (int line = 0; line < Screen::kWindowRows; ++line) {
            screen.write(kLine);
            screen.endLine();
        }
        if (drawnAfterEachScreen) drawnAfterEachScreen->pause(0);
        characters += Screen::kWindowRows * static_cast<std::int64_t>(kLine.size());
    }
    state.SetItemsProcessed(characters);
}

// A pseudo-terminal of 100x30 whose far end reads and drops everything, as a fast
// terminal window would.
class PseudoTerminal {
  public:
    PseudoTerminal() {
        winsize size{};
        size.ws_row = 30;
        size.ws_col = 100;
        int terminal = -1;
        if (::openpty(&master_, &terminal, nullptr, nullptr, &size) != 0)
            throw std::runtime_error("no pseudo-terminal");
        in_ = ::fdopen(terminal, "r");
        out_ = ::fdopen(::dup(terminal), "w");
        drain_ = std::thread([fd = master_] {
            char buffer[65536];
            while (::read(fd, buffer, sizeof buffer) > 0) {
            }
        });
    }
    ~PseudoTerminal() {
        std::fclose(in_);
        std::fclose(out_);
        drain_.join(); // the read ends once no end of the terminal is open
        ::close(master_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    std::FILE* in() const { return in_; }
    std::FILE* out() const { return out_; }

  private:
    int master_ = -1;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
    std::thread drain_;
};

void BM_ScreenHeadless(benchmark::State& state) {
    HeadlessBackend backend({}, nullptr, false);
    Screen screen;
    backend.attach(screen);
    screen.setObserver(&backend);
    writeListing(state, screen, nullptr);
}
BENCHMARK(BM_ScreenHeadless);

// Listing output drawn by the terminal backend into a pseudo-terminal; with
// `drawEveryScreen`, each screenful is drawn in full, else as a program's output is.
void writeToTerminal(benchmark::State& state, bool drawEveryScreen) {
    PseudoTerminal terminal;
    TerminalBackend backend(terminal.in(), terminal.out(), "xterm-256color");
    Screen screen;
    backend.attach(screen);
    screen.setObserver(&backend);
    writeListing(state, screen, drawEveryScreen ? &backend : nullptr);
}

// Drawn as a program's output is: at most every 30 ms while the output goes on.
void BM_ScreenTerminal(benchmark::State& state) {
    writeToTerminal(state, false);
}
BENCHMARK(BM_ScreenTerminal)->UseRealTime();

// The cost of drawing itself: every screenful is drawn in full.
void BM_ScreenTerminalDrawEveryScreen(benchmark::State& state) {
    writeToTerminal(state, true);
}
BENCHMARK(BM_ScreenTerminalDrawEveryScreen)->UseRealTime();

} // namespace
