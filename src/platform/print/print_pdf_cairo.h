#pragma once

#include "platform/print/print_pdf_pages.h"

#include <filesystem>
#include <memory>

// Draws laid-out pages into a PDF file with cairo, in DejaVu Sans Mono on US Letter
// paper: the printed 8 inches centred, the 66 lines spread over the page inside a
// quarter-inch margin that laser printers leave white.
namespace vantro::platform::print_pdf {

class PdfDocument {
  public:
    // Creates (or empties) `file` at once; failed() tells whether that worked.
    explicit PdfDocument(const std::filesystem::path& file);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    void addPage(const Page& page);
    // Completes and closes the file; true when all of it was written.
    bool finish();
    // The file could not be made or written, or the document is finished.
    bool failed() const;

  private:
    struct Cairo;
    std::unique_ptr<Cairo> cairo_;
};

} // namespace vantro::platform::print_pdf
