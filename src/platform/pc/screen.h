#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vantro::platform {

struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t foreground = 7; // 0-15, 16-31 the same colours blinking
    std::uint8_t background = 0; // 0-7
};

using ScreenRow = std::array<Cell, 80>;

class Screen;

// Told when the screen changes, so a backend can redraw at its own pace.
class ScreenObserver {
  public:
    virtual ~ScreenObserver() = default;
    virtual void screenChanged() = 0;
    // Row 1 of the text window as it leaves the screen when the window scrolls.
    virtual void rowScrolledOff(const ScreenRow& row) { (void)row; }
    // The screen as it stands just before it is cleared.
    virtual void screenClearing(const Screen& screen) { (void)screen; }
};

// The PC's 80x25 text screen. Rows and columns count from 1.
//
// Rows 1 to 24 are the text window: a line end on row 24, or writing past column 80
// there, moves rows 2-24 up one row and blanks row 24. Row 25 is only written by
// placing the cursor on it. After the 80th column of a row the cursor waits at the
// row's end: the next character wraps to the next row, while a line end there ends
// that row only (no empty row follows). Code 7 sounds the bell, 13 ends the line,
// 28 to 31 move the cursor right, left, up and down; other codes are glyphs.
class Screen {
  public:
    static constexpr int kRows = 25;
    static constexpr int kColumns = static_cast<int>(std::tuple_size_v<ScreenRow>);
    static constexpr int kWindowRows = 24;

    Screen();

    void locate(int row, int column);
    int cursorRow() const { return row_; }
    // The cursor's column; 80 while it waits at the end of a full row.
    int cursorColumn() const { return pendingWrap_ ? kColumns : column_; }
    // Column of the next character written: 81 while waiting at the end of a full row.
    int outputColumn() const { return pendingWrap_ ? kColumns + 1 : column_; }

    void setForeground(int colour);
    void setBackground(int colour);
    void setBorder(int colour);
    int foreground() const { return foreground_; }
    int background() const { return background_; }
    int border() const { return border_; }

    void write(std::string_view text);
    void endLine();
    // Blanks from the cursor to the end of its row in the current colours; the cursor
    // stays where it is.
    void blankToRowEnd();
    // Blanks the whole screen in the current colours and homes the cursor.
    void clear();
    void bell();
    int bellCount() const { return bells_; }

    const Cell& cell(int row, int column) const { return cells_[row - 1][column - 1]; }
    const ScreenRow& row(int row) const { return cells_[row - 1]; }
    // Bumped on every change of a row; lets a backend redraw only what changed.
    std::uint64_t rowVersion(int row) const { return rowVersions_[row - 1]; }
    std::uint64_t version() const { return version_; }

    void setObserver(ScreenObserver* observer) { observer_ = observer; }

  private:
    void control(std::uint8_t code);
    void lineFeed();
    void scrollWindow();
    void touch(int row);
    void changed();

    std::array<ScreenRow, kRows> cells_{};
    std::array<std::uint64_t, kRows> rowVersions_{};
    std::uint64_t version_ = 0;
    int row_ = 1;
    int column_ = 1;
    bool pendingWrap_ = false;
    int foreground_ = 7;
    int background_ = 0;
    int border_ = 0;
    int bells_ = 0;
    ScreenObserver* observer_ = nullptr;
};

} // namespace vantro::platform
