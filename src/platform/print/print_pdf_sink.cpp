/*
 * Adapts a PdfJob to the PrintSink interface. The first write makes the folder and opens a job
 * named from the label, later writes feed it, and close finishes it. A failure sticks, so every
 * later write and close report a device fault.
 */
#include "platform/print/print_pdf_sink.h"

#include "platform/print/print_pdf_job.h"

#include <optional>
#include <system_error>

namespace vantro::platform {
namespace {

constexpr Status kFault{kDeviceFault};

class PdfSink : public PrintSink {
  public:
    PdfSink(std::filesystem::path folder, PrintJobLabel label)
        : folder_(std::move(folder)), label_(std::move(label)) {}

    Status write(std::string_view bytes) override {
        // A failed job is never reopened, so resent bytes after a fault go nowhere.
        if (failed_) return kFault;
        if (!job_) {
            std::error_code error;
            std::filesystem::create_directories(folder_, error);
            if (error) return kFault;
            // Without the replace flag, an existing PDF of this name is kept and the job takes the
            // next free name.
            job_.emplace(label_.codes, folder_ / (label_.program + "-" + label_.stamp + ".pdf"));
        }
        // feed turns false once the document can no longer be written, and that loses the whole
        // job.
        failed_ = !job_->feed(bytes);
        return failed_ ? kFault : Status{};
    }

    Status close() override {
        if (failed_) return kFault;
        if (!job_) return {};
        // Only Failed is a fault: an Empty job, which leaves no file, closes without error.
        failed_ = job_->finish() == print_pdf::PdfJob::Outcome::Failed;
        job_.reset();
        return failed_ ? kFault : Status{};
    }

  private:
    std::filesystem::path folder_;
    PrintJobLabel label_;
    std::optional<print_pdf::PdfJob> job_;
    bool failed_ = false;
};

} // namespace

std::unique_ptr<PrintSink> makePdfSink(const std::filesystem::path& folder,
                                       const PrintJobLabel& label) {
    return std::make_unique<PdfSink>(folder, label);
}

} // namespace vantro::platform
