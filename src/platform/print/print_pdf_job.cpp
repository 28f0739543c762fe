/*
 * Turns one print job into a PDF file. The renderer calls addPage for each laid-out page, and the
 * first page creates a PdfDocument on a hidden temporary beside the target. finish renames the
 * completed temporary to the target, or to a free numbered name beside it. discard removes any
 * temporary left by a failure or an unfinished job.
 */
#include "platform/print/print_pdf_job.h"

#include <system_error>

namespace vantro::platform::print_pdf {
namespace {

std::filesystem::path freeName(const std::filesystem::path& target) {
    std::filesystem::path name = target;
    // Example: with "REPORT.pdf" present, it tries "REPORT-2.pdf", then "REPORT-3.pdf", and takes
    // the first that does not exist.
    for (int n = 2; std::filesystem::exists(name); ++n) {
        name = target;
        name.replace_filename(target.stem().string() + "-" + std::to_string(n) +
                              target.extension().string());
    }
    return name;
}

// ".NAME.pdf.part" beside the target.
std::filesystem::path temporaryFor(const std::filesystem::path& target) {
    std::string name = ".";
    name += target.filename().string();
    name += ".part";
    // Placed in the target's own directory, so the finished file only needs a rename.
    return target.parent_path() / name;
}

} // namespace

PdfJob::PdfJob(const PrinterCodes& codes, std::filesystem::path target, bool replace)
    : target_(std::move(target)),
      temporary_(temporaryFor(target_)),
      replace_(replace), renderer_(codes, [this](const Page& page) { addPage(page); }) {}

PdfJob::~PdfJob() {
    discard();
}

void PdfJob::addPage(const Page& page) {
    if (!document_) {
        // Created only with the first page, so a job that produces no page leaves no file.
        document_ = std::make_unique<PdfDocument>(temporary_);
        temporaryMade_ = true;
    }
    document_->addPage(page);
}

bool PdfJob::feed(std::string_view bytes) {
    renderer_.feed(bytes);
    // True before any page exists; false once the document has failed.
    return !document_ || !document_->failed();
}

PdfJob::Outcome PdfJob::finish() {
    // Lets the renderer hand over its last page before the document is checked.
    renderer_.finish();
    if (!document_) return Outcome::Empty;
    if (!document_->finish()) {
        discard();
        return Outcome::Failed;
    }
    // Destroys the cairo state before the rename; its descriptor is already closed.
    document_.reset();
    std::error_code error;
    const std::filesystem::path name = replace_ ? target_ : freeName(target_);
    std::filesystem::rename(temporary_, name, error);
    if (error) {
        discard();
        return Outcome::Failed;
    }
    temporaryMade_ = false;
    // Remembers the name actually written, which differs from the target when a free name was
    // taken.
    target_ = name;
    return Outcome::Written;
}

void PdfJob::discard() {
    document_.reset();
    if (!temporaryMade_) return;
    temporaryMade_ = false;
    std::error_code ignored; // nothing more can be done about a leftover temporary
    std::filesystem::remove(temporary_, ignored);
}

} // namespace vantro::platform::print_pdf
