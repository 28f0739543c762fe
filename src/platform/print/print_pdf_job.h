#pragma once

#include "platform/print/print_pdf_cairo.h"
#include "platform/print/print_pdf_pages.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace vantro::platform::print_pdf {

// One print job rendered into a PDF. The pages go to a temporary file beside the
// target, made at the first page, and the finished document takes the target's name
// in one rename: a half-written PDF never shows under the real name, and a job that
// printed nothing leaves no file.
class PdfJob {
  public:
    enum class Outcome { Written, Empty, Failed };

    // With `replace` the document replaces a file of the target's name; without, it
    // keeps it and takes the next free name.
    PdfJob(const PrinterCodes& codes, std::filesystem::path target, bool replace = false);
    ~PdfJob();
    PdfJob(const PdfJob&) = delete;
    PdfJob& operator=(const PdfJob&) = delete;

    // False once the document can no longer be written.
    bool feed(std::string_view bytes);
    // Renders the rest and renames the document to the target (or "NAME-2.pdf",
    // "NAME-3.pdf", ... when it keeps existing files).
    Outcome finish();
    // The name the document got.
    const std::filesystem::path& written() const { return target_; }
    int pages() const { return renderer_.pagesOut(); }

  private:
    void addPage(const Page& page);
    void discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::unique_ptr<PdfDocument> document_;
    bool temporaryMade_ = false;
    bool replace_;
    PageRenderer renderer_;
};

} // namespace vantro::platform::print_pdf
