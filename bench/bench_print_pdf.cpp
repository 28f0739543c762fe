// A day-end printout of a full journal (32,767 entries, about 2.7 MB) rendered as PDF
// pages: the laying out alone, and the whole PDF written by cairo.
#include "platform/print/print_pdf_job.h"
#include "platform/print/print_pdf_pages.h"
#include "support/host_files.h"
#include "tools/standard_printer_codes.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace vantro;

// The largest value a std::int16_t holds.
constexpr int kEntries = 32767;
// A heading starts each page when (entry - 1) % 55 == 0, that is at entries 1, 56, 111 and so on;
// 32,767 entries give 595 full pages plus one page of 42, so 596 pages in all.
constexpr int kLinesPerPage = 55;

// Printed once, in place of the form feed that every later page starts with.
const std::string kLetterhead = "\x1b\x0e          VANTRO VIDEO & GAMES     \x1b\x14\r\n"
                                "                           120 MAIN STREET"
                                "                           05-23-1986\r\n"
                                "                                SPRINGFIELD\r\n"
                                "                             TEL (555) 555-0142\r\n\r\n";

// The journal as the reports program prints it: the letterhead, a heading on every
// page, one 80-column line an entry; then a condensed category report of 132 columns.
std::string printout() {
    std::string out;
    int page = 0;
    for (int entry = 1; entry <= kEntries; ++entry) {
        if ((entry - 1) % kLinesPerPage == 0) {
            out += page == 0 ? kLetterhead : "\f";
            out += "                       D A I L Y   S A L E S   J O U R N A L\r\n";
            // The pre-increment numbers the pages from 1.
            out += "From  5/ 23/ 86 To  5/ 23/ 86                               Page " +
                   std::to_string(++page) + " \r\n\r\n" + std::string(80, '-') + "\r\n";
        }
        // Each line formats to 80 columns plus CR LF, 82 bytes with the terminator; at most 42,767
        // fills the %8d field and at most 120.00 fills the amount fields, so 96 bytes always
        // suffice.
        char line[96];
        std::snprintf(line, sizeof line,
                      "%4d %8d %7.2f %7.2f  %7.2f  %7.2f %7.2f %7.2f %7.2f %8.2f\r\n",
                      entry % 1000, 10000 + entry, entry % 97 * 1.25, 0.0, entry % 13 * 2.5, 0.0,
                      0.0, entry % 97 * 1.17, entry % 97 * 0.08, entry % 97 * 1.25);
        out += line;
    }
    out += "\f\x1b\x0f" + std::string(33, ' ') + "DAILY CATEGORY REPORT\r\n";
    // One line per letter A to Z, 26 lines, each carrying its letter twice.
    for (char category = 'A'; category <= 'Z'; ++category)
        out += std::string(1, category) + "           3 .250      7.50       1 .250     10.00" +
               std::string(30, ' ') + std::string(1, category) +
               "           0 .000      0.00       0 .000      0.00\r\n";
    // A closing rule, a final form feed and the escape bytes end the stream.
    out += std::string(132, '-') + "\r\n\f\x1b\x12";
    return out;
}

const std::string& stream() {
    // A function-local static, so the string is built on the first call and then shared by both
    // benchmarks and all their iterations.
    static const std::string bytes = printout();
    return bytes;
}

void BM_LayOutPages(benchmark::State& state) {
    for (auto _ : state) {
        int pages = 0;
        // Each iteration gets a fresh renderer; the callback counts the pages it hands back.
        platform::print_pdf::PageRenderer renderer(
            tools::kStandardPrinterCodes, [&](const platform::print_pdf::Page&) { ++pages; });
        renderer.feed(stream());
        renderer.finish();
        benchmark::DoNotOptimize(pages);
        // The counter is overwritten every iteration, so it reports the page count of the last
        // one.
        state.counters["pages"] = pages;
    }
    // Iterations × stream size lets the library report throughput in bytes per second.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream().size()));
}
BENCHMARK(BM_LayOutPages)->Unit(benchmark::kMillisecond);

void BM_WritePdf(benchmark::State& state) {
    // The directory is made once, outside the timed loop, and every iteration overwrites day.pdf
    // inside it.
    const testsupport::TempDir temp;
    const fs::path& dir = temp.path();
    for (auto _ : state) {
        platform::print_pdf::PdfJob job(tools::kStandardPrinterCodes, dir / "day.pdf", true);
        job.feed(stream());
        // Throwing ends the whole benchmark run rather than skipping just this benchmark.
        if (job.finish() != platform::print_pdf::PdfJob::Outcome::Written)
            throw std::runtime_error("the PDF was not written");
        state.counters["pages"] = job.pages();
        // The file size is read inside the timed loop, so that stat call is part of the measured
        // time.
        state.counters["MB"] = static_cast<double>(fs::file_size(dir / "day.pdf")) / 1e6;
    }
    state.counters["printout MB"] = static_cast<double>(stream().size()) / 1e6;
}
BENCHMARK(BM_WritePdf)->Unit(benchmark::kMillisecond);

} // namespace
