/*
 * Runs the print-pdf command. It turns the arguments into a request and reads the printer stream
 * whole. With --job it cuts out one job by the job log beside the stream, then checks that the
 * bytes look like printer output. It renders them through a PdfJob set up with the store's printer
 * codes and prints the written path and page count. Every error is raised as an exception inside
 * the runGuarded call.
 */
#include "tools/print_pdf_command.h"

#include "common/store_printer_codes.h"
#include "platform/print/print_job_log.h"
#include "platform/print/print_pdf_job.h"
#include "tools/record_transfer.h"
#include "tools/standard_printer_codes.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace vantro::tools {
namespace {

namespace fs = std::filesystem;
using platform::print_pdf::PdfJob;

constexpr OptionSpec kOptions[] = {
    {"--machine", "DIR", "the machine directory (default store)"},
    {"--job", "N", "renders only the Nth print job"},
};

struct PrintPdfRequest {
    fs::path machineDir = "store";
    bool machineGiven = false;
    // Stays 0 unless --job is given; jobNumber only returns numbers of 1 or more.
    int job = 0; // 0: the whole stream
    fs::path stream;
    fs::path pdf;
};

// std::stoi must use up the whole text and give at least 1. "3x" uses 1 of 2 characters and "0" is
// below 1, so both fail. A non-number or an overflow throws, which sets used to 0 and so also
// fails.
int jobNumber(const std::string& text) {
    std::size_t used = 0;
    int n = 0;
    try {
        n = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || n < 1)
        throw std::runtime_error("--job needs a job number from 1, not " + text);
    return n;
}

bool endsInPdf(const fs::path& file) {
    // Compares the extension in lower case, so OUT.PDF is accepted as well.
    std::string extension = file.extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".pdf";
}

// The machine's printer output when it is a file, else LPT1.PRN.
fs::path machineStream(const fs::path& machineDir) {
    const platform::MachineConfig config = platform::loadMachineConfig(machineDir);
    const std::string& output = config.printerOutput;
    // An output beginning with '|' or "pdf:" is not a file the machine writes, so the stream falls
    // back to LPT1.PRN in the machine directory. Any other value is taken relative to that
    // directory.
    if (output.starts_with('|') || output.starts_with("pdf:")) return machineDir / "LPT1.PRN";
    return machineDir / output;
}

PrintPdfRequest parseArgs(const std::vector<std::string>& args) {
    const Arguments arguments = readArguments(args, kPrintPdfCommand);
    const std::vector<std::string>& files = arguments.operands();
    // The last operand is always the PDF. With two operands the first is the stream; with one, the
    // stream comes from the machine's configuration.
    if (files.size() > 2) throw UsageError("unexpected argument " + files[2]);
    if (files.empty()) throw std::runtime_error("no OUT.pdf given");
    PrintPdfRequest request;
    if (auto machineDir = arguments.value("--machine")) {
        request.machineDir = *machineDir;
        request.machineGiven = true;
    }
    if (auto job = arguments.value("--job")) request.job = jobNumber(*job);
    request.pdf = files.back();
    // Guards against swapped arguments overwriting the printer stream.
    if (!endsInPdf(request.pdf))
        throw std::runtime_error(request.pdf.string() + " does not end in .pdf");
    request.stream =
        files.size() == 2 ? fs::path(files.front()) : machineStream(request.machineDir);
    return request;
}

std::string readStream(const fs::path& file) {
    std::error_code error;
    // The error_code overloads keep these checks from throwing; a check that hits an error counts
    // as false.
    if (!fs::exists(file, error)) throw std::runtime_error(file.string() + ": no such file");
    if (fs::is_directory(file, error))
        throw std::runtime_error(file.string() + " is a directory, not a printer stream");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // A file that fails to open leaves `in` failed, which turns into the "cannot be read" error
    // rather than an empty stream.
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    return std::move(bytes).str();
}

// The bytes of job N, by the job log beside the file.
std::string jobBytes(const std::string& stream, const fs::path& file, int job) {
    // Each log entry gives the byte offset where a job starts. Job N ends where job N+1 starts,
    // and the last job ends at the end of the stream. For example, offsets 0, 120 and 300 in a
    // 500-byte stream make job 2 bytes 120 to 300 and job 3 bytes 300 to 500.
    const std::vector<platform::PrintJobStart> jobs = platform::readJobLog(file);
    const auto count = static_cast<int>(jobs.size());
    // job is at least 1 here, so jobs[job - 1] exists once job <= count. An empty log gives a
    // count of 0 and this error.
    if (job > count) {
        throw std::runtime_error(
            file.string() + " holds " + std::to_string(count) + " print job(s) by its log " +
            platform::jobLogOf(file).filename().string() + ", not job " + std::to_string(job));
    }
    const auto start = static_cast<std::size_t>(jobs[static_cast<std::size_t>(job - 1)].offset);
    const std::size_t end =
        job < count ? static_cast<std::size_t>(jobs[static_cast<std::size_t>(job)].offset)
                    : stream.size();
    // Offsets that run backwards or past the stream mean the log belongs to other bytes.
    if (start > end || end > stream.size())
        throw std::runtime_error(platform::jobLogOf(file).string() + " does not match " +
                                 file.string());
    return stream.substr(start, end - start);
}

// The store's codes from its control record; the codes set-up writes when there is
// no store to ask, as for a stream kept apart from its machine.
platform::PrinterCodes storeCodes(const PrintPdfRequest& request, std::ostream& err) {
    std::error_code error;
    // Standard codes are used only when --machine was not given and the default directory is
    // absent. A --machine directory that was named goes on to be opened even if it is missing.
    if (!request.machineGiven && !fs::exists(request.machineDir, error))
        return kStandardPrinterCodes;
    MachineDisk machine(request.machineDir);
    noteStoreInUse(request.machineDir, err);
    DiskRecordIo io(machine.disk());
    try {
        return common::printerCodes(openControlFile(io, machine.disk()));
    } catch (const std::runtime_error& e) {
        err << "note: " << e.what() << "; using the printer codes set-up writes\n";
        return kStandardPrinterCodes;
    }
}

} // namespace

const CommandSpec kPrintPdfCommand{
    .name = "print-pdf",
    .operands = "[FILE] OUT.pdf",
    .summary = "Renders printer output, or one print job of it, as the printer's pages in a PDF.",
    .options = kOptions,
    .details = "The output is the printer output of the machine directory (LPT1.PRN by default),\n"
               "or FILE.",
};

int runPrintPdfCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return runGuarded(kPrintPdfCommand, err, [&] {
        const PrintPdfRequest request = parseArgs(args);
        std::string stream = readStream(request.stream);
        // The job is cut out before the stream check, so the check applies to that job's bytes
        // alone.
        if (request.job > 0) stream = jobBytes(stream, request.stream, request.job);
        if (!platform::print_pdf::looksLikePrinterStream(stream))
            throw std::runtime_error(request.stream.string() + " is not a printer stream");

        // A PDF already there is replaced, as any output file named on a command line.
        PdfJob job(storeCodes(request, err), request.pdf, true);
        job.feed(stream);
        // The switch covers every outcome; only Written reaches the report below.
        switch (job.finish()) {
        case PdfJob::Outcome::Empty:
            throw std::runtime_error(request.stream.string() + " prints nothing; no PDF written");
        case PdfJob::Outcome::Failed:
            throw std::runtime_error(request.pdf.string() + ": cannot be written");
        case PdfJob::Outcome::Written:
            break;
        }
        // Reports the path the job says it wrote, with "page" used for exactly one page.
        out << job.written().string() << ": " << job.pages()
            << (job.pages() == 1 ? " page\n" : " pages\n");
        return kExitDone;
    });
}

} // namespace vantro::tools
