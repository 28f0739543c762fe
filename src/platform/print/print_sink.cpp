#include "platform/print/print_sink.h"

#include "platform/print/print_job_log.h"
#include "platform/print/print_pdf_sink.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <pthread.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace vantro::platform {
namespace {

constexpr Status kFault{kDeviceFault};

// While it lives, a write into a pipe whose reader has ended fails with EPIPE instead
// of ending the process, whatever the process does with SIGPIPE: the signal is held
// back for this thread, and one raised by these writes is taken before it is let go.
class SigpipeBlocked {
  public:
    SigpipeBlocked() {
        sigemptyset(&pipeSignal_);
        sigaddset(&pipeSignal_, SIGPIPE);
        sigset_t pending;
        wasPending_ = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipeSignal_, &before_);
    }
    ~SigpipeBlocked() {
        sigset_t pending;
        if (!wasPending_ && sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            while (sigtimedwait(&pipeSignal_, nullptr, &now) == -1 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    }
    SigpipeBlocked(const SigpipeBlocked&) = delete;
    SigpipeBlocked& operator=(const SigpipeBlocked&) = delete;

  private:
    sigset_t pipeSignal_{};
    sigset_t before_{};
    bool wasPending_ = false;
};

// Appends with plain writes: nothing waits in a buffer, so a full disk or a failing
// device shows at the write that meets it.
class FileSink : public PrintSink {
  public:
    FileSink(std::filesystem::path path, PrintJobLabel label)
        : path_(std::move(path)), label_(std::move(label)) {}
    ~FileSink() override {
        if (fd_ >= 0) ::close(fd_);
    }

    Status write(std::string_view bytes) override {
        if (fd_ < 0) {
            fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
            if (fd_ < 0) return kFault;
            // Looked at once per job: the store's lock keeps other writers out, so the
            // file's length then follows from what this job writes.
            struct stat opened {};
            regular_ = ::fstat(fd_, &opened) == 0 && S_ISREG(opened.st_mode);
            length_ = opened.st_size;
        }
        if (regular_ && !logged_) {
            if (!logJobStart(path_, {length_, label_.program, label_.stamp}).ok()) return kFault;
            logged_ = true;
        }
        const off_t before = length_;
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                // A file is cut back to where it was, so a retried line is not doubled;
                // the write has failed either way.
                [[maybe_unused]] const int cut = regular_ ? ::ftruncate(fd_, before) : 0;
                length_ = before;
                return kFault;
            }
            length_ += written;
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return {};
    }

    Status close() override {
        if (fd_ < 0) return {};
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? Status{} : kFault;
    }

  private:
    std::filesystem::path path_;
    PrintJobLabel label_;
    int fd_ = -1;
    bool regular_ = false;
    off_t length_ = 0;
    bool logged_ = false;
};

// pclose writes what the stream still holds, into a command that may have ended.
int closePipe(std::FILE* pipe) {
    const SigpipeBlocked quiet;
    return ::pclose(pipe);
}

// A command receives the whole job and must end with exit status 0. The job is kept
// until then: when the command fails, the next write or close starts it again with
// everything sent so far.
class CommandSink : public PrintSink {
  public:
    explicit CommandSink(std::string command) : command_(std::move(command)) {}
    ~CommandSink() override {
        if (pipe_) closePipe(pipe_);
    }

    Status write(std::string_view bytes) override {
        if (!started() || !send(bytes)) return abandon();
        job_ += bytes;
        return {};
    }

    Status close() override {
        if (!started()) return abandon();
        const int status = closePipe(pipe_);
        pipe_ = nullptr;
        if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return kFault;
        job_.clear();
        return {};
    }

  private:
    // A running command that has been sent the job so far.
    bool started() {
        if (pipe_) return true;
        pipe_ = ::popen(command_.c_str(), "w");
        return pipe_ && send(job_);
    }

    bool send(std::string_view bytes) {
        const SigpipeBlocked quiet;
        return std::fwrite(bytes.data(), 1, bytes.size(), pipe_) == bytes.size() &&
               std::fflush(pipe_) == 0;
    }

    Status abandon() {
        if (pipe_) closePipe(pipe_);
        pipe_ = nullptr;
        return kFault;
    }

    std::string command_;
    std::string job_;
    std::FILE* pipe_ = nullptr;
};

} // namespace

std::unique_ptr<PrintSink> makePrintSink(const std::filesystem::path& machineDir,
                                         const std::string& output, const PrintJobLabel& label) {
    if (output.starts_with('|')) return std::make_unique<CommandSink>(output.substr(1));
    if (output.starts_with(kPdfPrefix))
        return makePdfSink(machineDir / output.substr(kPdfPrefix.size()), label);
    return std::make_unique<FileSink>(machineDir / output, label);
}

} // namespace vantro::platform
