/*
 * Turns the screen into UTF-8 text without allocating. shownLength trims each row's trailing
 * blanks, blank rows at the bottom are dropped, and putUtf8 encodes each glyph into the caller's
 * buffer.
 */
#include "platform/pc/screen_text.h"

#include "platform/core/cp437.h"

namespace vantro::platform {
namespace {

// The code page's glyphs all lie below U+10000: at most three bytes.
std::size_t putUtf8(char32_t glyph, char* out) {
    if (glyph < 0x80) {
        out[0] = static_cast<char>(glyph);
        return 1;
    }
    if (glyph < 0x800) {
        // Example: U+00E9 gives the bytes 0xC3 0xA9.
        out[0] = static_cast<char>(0xC0 | (glyph >> 6));
        out[1] = static_cast<char>(0x80 | (glyph & 0x3F));
        return 2;
    }
    out[0] = static_cast<char>(0xE0 | (glyph >> 12));
    out[1] = static_cast<char>(0x80 | ((glyph >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (glyph & 0x3F));
    return 3;
}

int shownLength(const Screen& screen, int row) {
    int length = Screen::kColumns;
    // A cell counts as blank when its byte's glyph is a space.
    while (length > 0 && cp437::toUnicode(screen.cell(row, length).character) == U' ')
        --length;
    return length;
}

} // namespace

std::size_t writeScreenText(const Screen& screen, char* out, std::size_t capacity) {
    int lastRow = Screen::kRows;
    while (lastRow > 0 && shownLength(screen, lastRow) == 0)
        --lastRow;
    std::size_t size = 0;
    for (int row = 1; row <= lastRow; ++row) {
        int length = shownLength(screen, row);
        for (int column = 1; column <= length; ++column) {
            // Room for the widest glyph is checked before each one, so a short buffer ends at a
            // glyph boundary, never inside a character.
            if (capacity - size < 3) return size;
            size += putUtf8(cp437::toUnicode(screen.cell(row, column).character), out + size);
        }
        if (size == capacity) return size;
        out[size++] = '\n';
    }
    return size;
}

} // namespace vantro::platform
