/*
 * Builds the snapshot text row by row from the screen's one-based cells. Glyphs are converted to
 * UTF-8 and, on request, each colour is written as one character.
 */
#include "platform/headless/snapshot.h"

#include "platform/core/cp437.h"

namespace vantro::platform {
namespace {

char colourDigit(int colour) {
    // Colours 0 to 9 become their digit and higher ones letters from 'a', so 15 becomes 'f'.
    return static_cast<char>(colour < 10 ? '0' + colour : 'a' + colour - 10);
}

} // namespace

std::string snapshotText(const Screen& screen, int number, std::string_view program,
                         bool withAttributes) {
    std::string out = "=== snap " + std::to_string(number) + " " + std::string(program) +
                      " cursor " + std::to_string(screen.cursorRow()) + "," +
                      std::to_string(screen.cursorColumn()) + " bells " +
                      std::to_string(screen.bellCount()) + "\n";
    for (int row = 1; row <= Screen::kRows; ++row) {
        int last = Screen::kColumns;
        // Scans back from the last column past blanks and zero bytes; an all-blank row stops at 0
        // and prints as an empty line.
        while (last > 0) {
            auto c = screen.cell(row, last).character;
            if (c != ' ' && c != 0) break;
            --last;
        }
        for (int column = 1; column <= last; ++column)
            cp437::appendUtf8(out, screen.cell(row, column).character);
        out += '\n';
    }
    if (!withAttributes) return out;
    // The colour grids keep every column, trailing blanks included, so each of their lines has
    // Screen::kColumns characters.
    for (int row = 1; row <= Screen::kRows; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column)
            out += colourDigit(screen.cell(row, column).foreground);
        out += '\n';
    }
    for (int row = 1; row <= Screen::kRows; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column)
            out += colourDigit(screen.cell(row, column).background);
        out += '\n';
    }
    return out;
}

} // namespace vantro::platform
