#pragma once

#include "platform/core/error.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Where each print job starts in a printer-output file. The file itself keeps the
// printer's bytes exactly, so the jobs are told apart by a log beside it
// (LPT1.PRN.jobs): one line a job, "OFFSET PROGRAM YYYY-MM-DD-HHMM".
namespace vantro::platform {

struct PrintJobStart {
    std::int64_t offset = 0;
    std::string program;
    std::string stamp;

    bool operator==(const PrintJobStart&) const = default;
};

std::filesystem::path jobLogOf(const std::filesystem::path& outputFile);

// Notes a job of the output file.
Status logJobStart(const std::filesystem::path& outputFile, const PrintJobStart& job);

// The jobs of the output file as it stands, in order. A file started afresh (an
// offset below the one before) forgets the jobs before it; lines that cannot be read
// are left out.
std::vector<PrintJobStart> readJobLog(const std::filesystem::path& outputFile);

} // namespace vantro::platform
