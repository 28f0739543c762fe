#pragma once

#include "common/edit_mask.h"

#include <optional>
#include <string_view>

namespace vantro::common {

// Where print lines go: the screen or the printer.
class OutputDevice {
  public:
    virtual ~OutputDevice() = default;
    virtual int column() const = 0;                 // 1-based column where the next byte goes
    virtual void write(std::string_view bytes) = 0; // no line end
    virtual void endLine() = 0;
};

// One print line, item by item:
//   PrintLine(device).text("Page").number(page).end();
// Numbers are written in the plain number form until a mask is switched on; from
// then on numbers and texts go through the mask's fields.
class PrintLine {
  public:
    explicit PrintLine(OutputDevice& device) : device_(device) {}

    PrintLine& text(std::string_view text);
    PrintLine& number(float value);
    PrintLine& number(double value);
    PrintLine& number(int value);
    // Moves to the column by writing blanks; from a column past it, to that column
    // of the next line.
    PrintLine& tab(int column);
    // Switches the mask on, from its first field.
    PrintLine& mask(const EditMask& mask);
    PrintLine& mask(std::string_view maskText);

    void end() { device_.endLine(); }
    // Leaves the line open: the next output continues it.
    void cont() {}

  private:
    void writeNumber(double value, Precision precision);

    OutputDevice& device_;
    std::optional<EditMask> mask_;
};

} // namespace vantro::common
