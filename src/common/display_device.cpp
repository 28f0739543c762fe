/*
 * Writes print-line bytes to the screen and remembers, for the cell where each write began, the
 * last text written there. A shorter value written later at the same spot can then blank the cells
 * the longer one left. Only writes with none of the listed control codes that fit on their row are
 * remembered.
 */
#include "common/display_device.h"

#include <algorithm>

namespace vantro::common {
namespace {

bool staysOnItsRow(std::string_view bytes, int column) {
    const bool plainText = std::all_of(bytes.begin(), bytes.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code != 7 && code != 13 && (code < 28 || code > 31);
    });
    // Codes 7, 13 and 28 to 31 disqualify a write, and its last byte must fall on or before the
    // last column.
    return plainText && column + static_cast<int>(bytes.size()) - 1 <= platform::Screen::kColumns;
}

} // namespace

void DisplayDevice::write(std::string_view bytes) {
    // Row and column are read before writing, since the write moves the cursor.
    const int row = screen_.cursorRow();
    const int column = screen_.outputColumn();
    screen_.write(bytes);
    if (bytes.empty() || !staysOnItsRow(bytes, column)) return;
    std::string& before =
        written_[static_cast<std::size_t>((row - 1) * platform::Screen::kColumns + column - 1)];
    if (before.size() > bytes.size()) blankLeftover(row, column, before, bytes.size());
    before.assign(bytes);
}

void DisplayDevice::blankLeftover(int row, int column, std::string_view before,
                                  std::size_t written) {
    // The leftover is the run of cells that still show the older value.
    std::size_t end = written;
    // Scans on from the end of the new text while the cell still shows the old text's character.
    // It stops at the first cell written since, so old "12345" under new "99" blanks only those of
    // "345" still showing.
    while (end < before.size() && screen_.cell(row, column + static_cast<int>(end)).character ==
                                      static_cast<std::uint8_t>(before[end]))
        ++end;
    if (end == written) return;
    const int after = column + static_cast<int>(written);
    screen_.write(std::string(end - written, ' '));
    // The cursor returns to just after the new text, so the next write continues there and not
    // after the blanks.
    screen_.locate(row, after);
}

} // namespace vantro::common
