/*
 * Keeps a text log beside each printer-output file. logJobStart appends one line per job with the
 * file offset, the program and the stamp. readJobLog parses the lines back and keeps only the jobs
 * since the file last restarted.
 */
#include "platform/print/print_job_log.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace vantro::platform {

std::filesystem::path jobLogOf(const std::filesystem::path& outputFile) {
    std::filesystem::path log = outputFile;
    // Appends to the whole name: "LPT1.PRN" gives "LPT1.PRN.jobs".
    log += ".jobs";
    return log;
}

Status logJobStart(const std::filesystem::path& outputFile, const PrintJobStart& job) {
    const std::string line =
        std::to_string(job.offset) + " " + job.program + " " + job.stamp + "\n";
    const int fd =
        ::open(jobLogOf(outputFile).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return {kDeviceFault};
    ssize_t written;
    do {
        written = ::write(fd, line.data(), line.size());
    } while (written < 0 && errno == EINTR);
    const bool closed = ::close(fd) == 0;
    // A short write or a failing close is a device fault, just as a failed open is.
    return written == static_cast<ssize_t>(line.size()) && closed ? Status{} : Status{kDeviceFault};
}

std::vector<PrintJobStart> readJobLog(const std::filesystem::path& outputFile) {
    std::vector<PrintJobStart> jobs;
    std::ifstream in(jobLogOf(outputFile));
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        PrintJobStart job;
        if (!(fields >> job.offset >> job.program >> job.stamp) || job.offset < 0) continue;
        // Example: offsets 0, 120, 0 keep only the last job; a repeated equal offset is kept.
        if (!jobs.empty() && job.offset < jobs.back().offset) jobs.clear();
        jobs.push_back(job);
    }
    return jobs;
}

} // namespace vantro::platform
