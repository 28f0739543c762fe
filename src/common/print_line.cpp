/*
 * Builds one output line on an OutputDevice, item by item. Texts and numbers go straight to the
 * device until a mask is switched on; from then on they go through the EditMask's fields. The mask
 * stays on for the rest of the PrintLine. tab pads with blanks, ending the line first when the
 * cursor is already past the column.
 */
#include "common/print_line.h"

#include <algorithm>
#include <string>

namespace vantro::common {

PrintLine& PrintLine::text(std::string_view text) {
    if (mask_) {
        std::string out;
        mask_->formatText(text, out);
        device_.write(out);
    } else {
        device_.write(text);
    }
    return *this;
}

PrintLine& PrintLine::number(float value) {
    writeNumber(value, Precision::Single);
    return *this;
}

PrintLine& PrintLine::number(double value) {
    writeNumber(value, Precision::Double);
    return *this;
}

// Every int is exact in a double.
PrintLine& PrintLine::number(int value) {
    writeNumber(static_cast<double>(value), Precision::Double);
    return *this;
}

// The precision goes to the mask as well, so a masked float is rounded to 7 digits and a double to
// 16.
void PrintLine::writeNumber(double value, Precision precision) {
    std::string out;
    if (mask_) {
        mask_->formatNumber(value, precision, out);
    } else {
        out = plainNumber(value, precision);
    }
    device_.write(out);
}

// Column 3 to tab(5) writes 2 blanks. Column 10 to tab(5) ends the line and pads from whatever
// column the device then reports. Columns below 1 count as 1.
PrintLine& PrintLine::tab(int column) {
    column = std::max(column, 1);
    int current = device_.column();
    if (current > column) {
        device_.endLine();
        current = device_.column();
    }
    device_.write(std::string(static_cast<std::size_t>(std::max(column - current, 0)), ' '));
    return *this;
}

// The copy restarts, so it begins at the first field even if the mask passed in was partly used.
PrintLine& PrintLine::mask(const EditMask& mask) {
    mask_ = mask;
    mask_->restart();
    return *this;
}

PrintLine& PrintLine::mask(std::string_view maskText) {
    mask_.emplace(maskText);
    return *this;
}

} // namespace vantro::common
