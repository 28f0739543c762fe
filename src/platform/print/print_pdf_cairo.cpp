/*
 * Renders pages into a PDF with cairo, writing through writeAll to a file descriptor. The Cairo
 * struct owns that descriptor along with the surface, context, font face and four scaled fonts.
 * The fonts are made once, each scaled so its advance matches one style's column, and glyphOf maps
 * each code-page byte to a glyph index. addPage therefore places every character at a computed
 * position rather than by the font's own spacing. finish flushes the surface, closes the
 * descriptor and reports whether both succeeded.
 */
#include "platform/print/print_pdf_cairo.h"

#include "platform/core/cp437.h"

#include <array>
#include <cairo-pdf.h>
#include <cairo.h>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

namespace vantro::platform::print_pdf {
namespace {

constexpr double kPageWidth = 612, kPageHeight = 792, kMargin = 18; // points
// The 576 points between the side margins are shared among kLineUnits units; character positions
// are whole multiples of one unit.
constexpr double kUnit = (kPageWidth - 2 * kMargin) / kLineUnits;
// The 756 points between the top and bottom margins are shared among kLinesPerPage lines.
constexpr double kLinePitch = (kPageHeight - 2 * kMargin) / kLinesPerPage;
// Glyph height and baseline within a line; a little below the pitch, so box lines of
// consecutive lines nearly meet as on the printer.
constexpr double kGlyphHeight = 10.5;
// Measured from the top of a line, so each line's glyphs sit within its own pitch.
constexpr double kBaseline = 0.78 * kLinePitch;

constexpr const char* kFontFamily = "DejaVu Sans Mono";

// Checked writes: a full disk or failing device makes the document fail.
cairo_status_t writeAll(void* closure, const unsigned char* data, unsigned int length) {
    const int fd = *static_cast<int*>(closure);
    // Loops because write may take fewer bytes than asked; a return of 0, or an error other than
    // EINTR, fails the stream.
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return CAIRO_STATUS_WRITE_ERROR;
        data += written;
        length -= static_cast<unsigned int>(written);
    }
    return CAIRO_STATUS_SUCCESS;
}

// Cairo and fontconfig keep the fonts they found for the life of the process; freeing
// them at its end keeps leak checks to our own memory.
void releaseFontCaches() {
    cairo_debug_reset_static_data();
    FcFini();
}

} // namespace

struct PdfDocument::Cairo {
    int fd = -1;
    cairo_surface_t* surface = nullptr;
    cairo_t* context = nullptr;
    cairo_font_face_t* face = nullptr;
    // One font for each style (index: condensed + 2 * enlarged), each scaled so its
    // glyphs fill exactly the style's column.
    std::array<cairo_scaled_font_t*, 4> fonts{};
    std::array<unsigned long, 256> glyphOf{};
    std::vector<cairo_glyph_t> glyphs;

    explicit Cairo(const std::filesystem::path& file) {
        fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // With no file the cairo pointers stay null; ok() checks fd first and so never asks cairo
        // about a null context.
        if (fd < 0) return;
        // Registered once per process, by the first document whose file opened.
        static const bool releasedAtExit = std::atexit(releaseFontCaches) == 0;
        (void)releasedAtExit;
        surface = cairo_pdf_surface_create_for_stream(writeAll, &fd, kPageWidth, kPageHeight);
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "vantro print-pdf");
        context = cairo_create(surface);
        face = cairo_toy_font_face_create(kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                                          CAIRO_FONT_WEIGHT_NORMAL);
        makeFonts();
    }

    ~Cairo() {
        for (cairo_scaled_font_t* font : fonts)
            if (font) cairo_scaled_font_destroy(font);
        if (face) cairo_font_face_destroy(face);
        if (context) cairo_destroy(context);
        if (surface) cairo_surface_destroy(surface);
        if (fd >= 0) ::close(fd);
    }

    cairo_scaled_font_t* scaledFont(double width, double height) {
        cairo_matrix_t matrix, identity;
        cairo_matrix_init_scale(&matrix, width, height);
        cairo_matrix_init_identity(&identity);
        cairo_font_options_t* options = cairo_font_options_create();
        // With hinting of metrics off, cairo does not round the advances, so the widths computed
        // in makeFonts hold exactly.
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_scaled_font_t* font = cairo_scaled_font_create(face, &matrix, &identity, options);
        cairo_font_options_destroy(options);
        return font;
    }

    void makeFonts() {
        // The font's advance at size 1 tells how much to widen it for a column.
        cairo_scaled_font_t* unit = scaledFont(1, 1);
        cairo_text_extents_t extents;
        cairo_scaled_font_text_extents(unit, "M", &extents);
        // Falls back to 0.6 when the font reports no advance.
        const double advance = extents.x_advance > 0 ? extents.x_advance : 0.6;
        for (int i = 0; i < 4; ++i) {
            // Bit 0 of i is condensed and bit 1 is enlarged, matching the index that addPage
            // computes.
            const Style style{(i & 1) != 0, (i & 2) != 0};
            fonts[static_cast<std::size_t>(i)] =
                scaledFont(style.charUnits() * kUnit / advance, kGlyphHeight);
        }
        for (int byte = 0; byte < 256; ++byte) {
            std::string utf8;
            cp437::appendUtf8(utf8, static_cast<std::uint8_t>(byte));
            cairo_glyph_t* found = nullptr;
            int count = 0;
            if (cairo_scaled_font_text_to_glyphs(
                    unit, 0, 0, utf8.data(), static_cast<int>(utf8.size()), &found, &count, nullptr,
                    nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
                count > 0)
                glyphOf[static_cast<std::size_t>(byte)] = found[0].index;
            cairo_glyph_free(found);
        }
        cairo_scaled_font_destroy(unit);
    }

    bool ok() const {
        return fd >= 0 && cairo_status(context) == CAIRO_STATUS_SUCCESS &&
               cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    }
};

PdfDocument::PdfDocument(const std::filesystem::path& file)
    : cairo_(std::make_unique<Cairo>(file)) {}

PdfDocument::~PdfDocument() = default;

bool PdfDocument::failed() const {
    return !cairo_->ok();
}

void PdfDocument::addPage(const Page& page) {
    // Once the document has failed, further pages are skipped.
    if (failed()) return;
    Cairo& c = *cairo_;
    for (const Run& run : page.runs) {
        cairo_set_scaled_font(
            c.context, c.fonts[(run.style.condensed ? 1u : 0u) + (run.style.enlarged ? 2u : 0u)]);
        // A line's baseline is its top, kMargin plus the line number times the pitch, plus 0.78 of
        // a pitch.
        const double baseline = kMargin + run.line * kLinePitch + kBaseline;
        const int width = run.style.charUnits();
        c.glyphs.clear();
        for (std::size_t i = 0; i < run.text.size(); ++i) {
            // Example: run.x 10, a width of 2 units and i 3 give kMargin + 16 * kUnit; the font's
            // advance plays no part.
            const double x = kMargin + (run.x + static_cast<int>(i) * width) * kUnit;
            c.glyphs.push_back({c.glyphOf[static_cast<std::uint8_t>(run.text[i])], x, baseline});
        }
        cairo_show_glyphs(c.context, c.glyphs.data(), static_cast<int>(c.glyphs.size()));
    }
    // Ends the page even when it has no runs, so an empty page still appears.
    cairo_show_page(c.context);
}

bool PdfDocument::finish() {
    Cairo& c = *cairo_;
    if (c.fd < 0) return false;
    // Flushes the rest of the PDF through writeAll; a write error shows in the surface status
    // checked next.
    cairo_surface_finish(c.surface);
    const bool written = c.ok();
    const bool closed = ::close(c.fd) == 0;
    // Marks the document finished: failed() is true from here on, the destructor does not close
    // the descriptor again, and a second finish returns false.
    c.fd = -1;
    return written && closed;
}

} // namespace vantro::platform::print_pdf
