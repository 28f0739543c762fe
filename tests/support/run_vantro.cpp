/*
 * Runs the vantro binary as a child process, with standard input read from a file and standard
 * output and error written to files in a temporary directory. Once the child ends, it collects the
 * exit status and both outputs. StartedVantro holds the process id from fork until wait or
 * destruction. wait sets that id to -1, so the destructor neither kills nor reaps the process a
 * second time. runVantro just starts the binary and waits for it.
 */
#include "support/run_vantro.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace vantro::testsupport {

std::string CommandResult::lastErrorLine() const {
    std::string text = err;
    // Trailing newlines are dropped first, so an error stream ending in "done\n\n" gives "done"
    // rather than an empty line.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    auto newline = text.rfind('\n');
    return newline == std::string::npos ? text : text.substr(newline + 1);
}

StartedVantro::StartedVantro(const std::vector<std::string>& args, std::string_view input) {
    auto inFile = capture_.write("stdin", input);
    auto outFile = capture_.path() / "stdout";
    auto errFile = capture_.path() / "stderr";
    std::vector<std::string> words{VANTRO_BINARY};
    words.insert(words.end(), args.begin(), args.end());
    // execv needs a null-terminated array of mutable char pointers; these point into words, which
    // stays alive through the exec call in the child.
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("cannot start vantro");
    if (pid_ == 0) {
        // Runs in the child only; a failure to open or redirect ends the child with status 127, as
        // a failed exec does, so wait reports it.
        auto redirect = [](const std::filesystem::path& file, int flags, int target) {
            int fd = ::open(file.c_str(), flags, 0644);
            if (fd < 0 || ::dup2(fd, target) < 0) ::_exit(127);
            ::close(fd);
        };
        redirect(inFile, O_RDONLY, STDIN_FILENO);
        redirect(outFile, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
        redirect(errFile, O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
}

StartedVantro::~StartedVantro() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    // Reaps the killed child, retrying only when the wait is interrupted by a signal.
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
}

void StartedVantro::signal(int signalNumber) const {
    if (pid_ > 0) ::kill(pid_, signalNumber);
}

CommandResult StartedVantro::wait() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0)
        if (errno != EINTR) throw std::runtime_error("lost the vantro process");
    pid_ = -1;
    CommandResult result;
    // A normal exit gives its own status; a process killed by signal 9 gives 137.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = readFile(capture_.path() / "stdout");
    result.err = readFile(capture_.path() / "stderr");
    return result;
}

CommandResult runVantro(const std::vector<std::string>& args, std::string_view input) {
    return StartedVantro(args, input).wait();
}

} // namespace vantro::testsupport
