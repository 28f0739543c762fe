#include "platform/terminal/terminal_backend.h"

#include "platform/pc/keyboard.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantro::platform {
namespace {

// A terminal of exactly 80x25 that shows the bytes of painted cells, takes its keys
// from a list, and notes what it showed each time the backend waited for a key.
class FakeTerminal : public TerminalDevice {
  public:
    struct State {
        std::vector<std::string> lines = std::vector<std::string>(25, std::string(80, ' '));
        std::vector<std::string> shown; // lines as updated last
        std::deque<TerminalKey> keys;
        std::vector<std::vector<std::string>> shownAtWait;
        std::string textLeft;
        bool closed = false;
    };
    explicit FakeTerminal(State& state) : state_(state) {}

    int lines() const override { return 25; }
    int columns() const override { return 80; }
    void erase() override { state_.lines.assign(25, std::string(80, ' ')); }
    void paint(int line, int column, std::span<const Cell> cells) override {
        for (const Cell& cell : cells)
            state_.lines[static_cast<std::size_t>(line)][static_cast<std::size_t>(column++)] =
                static_cast<char>(cell.character);
    }
    void paintBorder(int, int, int) override {}
    void paintTooSmall() override {}
    void placeCursor(int, int) override {}
    void update() override { state_.shown = state_.lines; }
    std::optional<TerminalKey> readKey(bool wait) override {
        if (wait) state_.shownAtWait.push_back(state_.shown);
        if (state_.keys.empty()) {
            if (wait) throw std::logic_error("the test gave no key for a wait");
            return std::nullopt;
        }
        TerminalKey key = state_.keys.front();
        state_.keys.pop_front();
        return key;
    }
    void keepOnSignal(const Screen&) override {}
    void close(std::string_view textLeft) override {
        state_.closed = true;
        state_.textLeft = textLeft;
    }

  private:
    State& state_;
};

TerminalKey pcKey(std::string key) {
    return {TerminalAction::PcKey, std::move(key)};
}
const TerminalKey kPageBack{TerminalAction::PageBack, {}};
const TerminalKey kPageForward{TerminalAction::PageForward, {}};
const TerminalKey kWheelForward{TerminalAction::WheelForward, {}};
const TerminalKey kHold{TerminalAction::Hold, {}};

std::string trimmed(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

class TerminalBackendTest : public testing::Test {
  protected:
    TerminalBackendTest() : backend_(std::make_unique<FakeTerminal>(terminal_)) {
        backend_.attach(screen_);
        screen_.setObserver(&backend_);
    }

    // Writes "LINE first" to "LINE last", each ended, from where the cursor is.
    void writeLines(int first, int last) {
        for (int n = first; n <= last; ++n) {
            screen_.write("LINE " + std::to_string(n));
            screen_.endLine();
        }
    }
    std::string shownTop() const { return trimmed(terminal_.shown.at(0)); }
    std::string shownBottom() const { return trimmed(terminal_.shown.at(24)); }

    FakeTerminal::State terminal_;
    Screen screen_;
    TerminalBackend backend_;
};

// 60 lines: LINE 1 to 37 left the window, which shows LINE 38 to 60 over a blank row.
TEST_F(TerminalBackendTest, PagesThroughTheRowsThatLeftTheWindow) {
    writeLines(1, 60);
    terminal_.keys = {kPageBack, kPageBack, kPageForward, kWheelForward, pcKey("a")};
    EXPECT_EQ(backend_.waitKey(), "a");

    struct Step {
        std::string top;
        std::string bottom;
    };
    const std::string live = "";
    const Step steps[] = {
        {"LINE 38", live},
        {"LINE 15", "Scrolled back 23 rows. Alt+PgDn: forward; any other key: live screen"},
        {"LINE 1", "Scrolled back 37 rows. Alt+PgDn: forward; any other key: live screen"},
        {"LINE 24", "Scrolled back 14 rows. Alt+PgDn: forward; any other key: live screen"},
        {"LINE 27", "Scrolled back 11 rows. Alt+PgDn: forward; any other key: live screen"},
    };
    ASSERT_EQ(terminal_.shownAtWait.size(), std::size(steps));
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(trimmed(terminal_.shownAtWait[i][0]), steps[i].top);
        EXPECT_EQ(trimmed(terminal_.shownAtWait[i][24]), steps[i].bottom);
    }
    // The key that ends the look back goes to the program, over the live screen.
    EXPECT_EQ(shownTop(), "LINE 38");
    EXPECT_EQ(trimmed(terminal_.shown[22]), "LINE 60");
}

TEST_F(TerminalBackendTest, TheProgramWritesOnWhileTheOperatorLooksBack) {
    writeLines(1, 60);
    terminal_.keys = {kPageBack};
    EXPECT_EQ(backend_.pollKey(), std::nullopt);
    writeLines(61, 65);
    backend_.pause(0);
    // The view stays on the rows it showed.
    EXPECT_EQ(shownTop(), "LINE 15");
    EXPECT_EQ(shownBottom(),
              "Scrolled back 28 rows. Alt+PgDn: forward; any other key: live screen");

    terminal_.keys = {pcKey("b")};
    EXPECT_EQ(backend_.pollKey(), "b");
    EXPECT_EQ(shownTop(), "LINE 43");
    EXPECT_EQ(shownBottom(), "");
}

// A report shown and then cleared away for a menu can still be read back.
TEST_F(TerminalBackendTest, ACleanedScreenKeepsItsTextInTheScrollback) {
    screen_.write("TOTAL 12.50");
    screen_.locate(3, 1);
    screen_.write("NET INCOME");
    screen_.clear();
    screen_.write("MAIN MENU");
    terminal_.keys = {kPageBack, pcKey("c")};
    EXPECT_EQ(backend_.waitKey(), "c");
    ASSERT_EQ(terminal_.shownAtWait.size(), 2u);
    const auto& back = terminal_.shownAtWait[1];
    EXPECT_EQ(trimmed(back[0]), "TOTAL 12.50");
    EXPECT_EQ(trimmed(back[1]), "");
    EXPECT_EQ(trimmed(back[2]), "NET INCOME");
    EXPECT_EQ(trimmed(back[3]), "MAIN MENU");
}

// Messages shown for a moment and wiped or overwritten in place can be read back, in
// the order they were shown; typing over a field's underscores keeps nothing.
TEST_F(TerminalBackendTest, RowsOverwrittenInPlaceKeepTheirTextInTheScrollback) {
    const auto showAt16 = [&](const std::string& text) {
        screen_.locate(16, 1);
        screen_.write(text);
        screen_.blankToRowEnd();
        backend_.pause(0);
    };
    screen_.write("MENU");
    screen_.locate(15, 1);
    screen_.write("Amount ____");
    backend_.pause(0);
    screen_.locate(15, 8);
    screen_.write("12");
    backend_.pause(0);
    showAt16("SALES FILE FULL !!!");
    showAt16("NO SALES DATA IN SYSTEM !!!");
    showAt16("");
    showAt16("3 Entries Done ...");
    screen_.locate(24, 1);
    screen_.endLine(); // scrolls "MENU" off
    terminal_.keys = {kPageBack, pcKey("x")};
    EXPECT_EQ(backend_.waitKey(), "x");

    ASSERT_EQ(terminal_.shownAtWait.size(), 2u);
    const auto& back = terminal_.shownAtWait[1];
    const std::vector<std::string> kept = {"SALES FILE FULL !!!", "NO SALES DATA IN SYSTEM !!!",
                                           "MENU"};
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(trimmed(back[i]), kept[i]) << i;
    // The live window follows: row 1 (blank since the scroll) and the form.
    EXPECT_EQ(trimmed(back[kept.size() + 13]), "Amount 12__");
    EXPECT_EQ(trimmed(back[kept.size() + 14]), "3 Entries Done ...");
}

TEST_F(TerminalBackendTest, HeldOutputWaitsForAKeyThatTheProgramDoesNotGet) {
    screen_.locate(25, 1);
    screen_.write("STATUS");
    screen_.locate(1, 1);
    writeLines(1, 3);
    // Held during output: the program stays in pause() until the next key.
    terminal_.keys = {kHold, pcKey("x")};
    backend_.pause(0);
    ASSERT_EQ(terminal_.shownAtWait.size(), 1u);
    EXPECT_EQ(trimmed(terminal_.shownAtWait[0][24]), "Output held: press any key to go on");
    EXPECT_EQ(trimmed(terminal_.shownAtWait[0][2]), "LINE 3");
    EXPECT_EQ(shownBottom(), "STATUS");
    EXPECT_EQ(backend_.pollKey(), std::nullopt);

    // Held while the program waits for a key; paging still works meanwhile.
    terminal_.keys = {kHold, kPageBack, pcKey("x"), pcKey("y")};
    EXPECT_EQ(backend_.waitKey(), "y");
    EXPECT_EQ(shownBottom(), "STATUS");
}

TEST_F(TerminalBackendTest, KeysTypedDuringOutputWaitForTheProgram) {
    terminal_.keys = {pcKey("1"), kHold, pcKey("x"), pcKey("2")};
    backend_.pause(0);
    EXPECT_EQ(backend_.pollKey(), "1");
    EXPECT_EQ(backend_.pollKey(), "2");
    EXPECT_EQ(backend_.pollKey(), std::nullopt);
}

TEST_F(TerminalBackendTest, TheLastScreenIsLeftAsTextAtTheEnd) {
    screen_.write("CANNOT LOCATE OBRIN.EXE !!!   ");
    screen_.endLine();
    screen_.write(std::string("\xC4\xC4 \x82t\xE9", 6));
    screen_.locate(5, 3);
    screen_.write("UNRECOVERABLE ERROR # 71  !!!");
    backend_.finish();
    backend_.finish(); // the watchdog may call it too
    EXPECT_TRUE(terminal_.closed);
    EXPECT_EQ(terminal_.textLeft, "CANNOT LOCATE OBRIN.EXE !!!\n"
                                  "\u2500\u2500 \u00e9t\u0398\n"
                                  "\n\n"
                                  "  UNRECOVERABLE ERROR # 71  !!!\n");
}

} // namespace
} // namespace vantro::platform
