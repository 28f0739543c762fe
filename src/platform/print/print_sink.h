#pragma once

#include "platform/core/error.h"
#include "platform/print/printer_codes.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace vantro::platform {

// Where one print job goes. The printer opens a sink at a job's first byte and closes
// it at the job's end; each kind of printer-output is one sink.
class PrintSink {
  public:
    virtual ~PrintSink() = default;
    // The bytes have left for the file, device or command when this succeeds. After a
    // failure a file is as it was and a command starts anew, so sending the same bytes
    // again does not double them.
    virtual Status write(std::string_view bytes) = 0;
    // Ends the job; a failure means it did not arrive whole. Closing again after a
    // failure tries once more where the sink can (a command is given the job anew).
    virtual Status close() = 0;
};

// What a job is known by: the program that prints it, when it started
// ("YYYY-MM-DD-HHMM"), and the store's printer codes for rendering it.
struct PrintJobLabel {
    std::string program;
    std::string stamp;
    PrinterCodes codes;
};

// The sink of the printer-output setting: "|command" (the job on the command's
// standard input), "pdf:FOLDER" (each job its own PDF, platform/print_pdf_sink.h),
// else a file: relative to the machine directory, absolute, or a device such as a
// USB printer's. A regular file notes where each job starts in its job log
// (platform/print_job_log.h). Nothing is opened until the first write.
std::unique_ptr<PrintSink> makePrintSink(const std::filesystem::path& machineDir,
                                         const std::string& output, const PrintJobLabel& label);

} // namespace vantro::platform
