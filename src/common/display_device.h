#pragma once

#include "common/print_line.h"
#include "platform/pc/screen.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantro::common {

// Print lines on the screen. A value is written over its whole field: where a
// value written before at the same place ran further (a number too large for its
// mask, after its "%"), the cells it left behind are blanked, so no figure shows
// the tail of an older one. Cells something else has written since are left alone.
class DisplayDevice : public OutputDevice {
  public:
    explicit DisplayDevice(platform::Screen& screen) : screen_(screen) {}

    int column() const override { return screen_.outputColumn(); }
    void write(std::string_view bytes) override;
    void endLine() override { screen_.endLine(); }

  private:
    // Blanks what is left of `before` behind the text just written, from `column` on.
    void blankLeftover(int row, int column, std::string_view before, std::size_t written);

    platform::Screen& screen_;
    // What was last written at each place ((row - 1) * 80 + column - 1) on one row.
    std::vector<std::string> written_ = std::vector<std::string>(
        static_cast<std::size_t>(platform::Screen::kRows * platform::Screen::kColumns));
};

} // namespace vantro::common
