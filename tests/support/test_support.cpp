/*
 * Gives tests temporary directories that remove themselves, whole-file reads, and a way to run the
 * vantro binary as a child process. StartedVantro forks, points the child's three standard streams
 * at files in its own TempDir and execs the binary; wait() reaps the child and reads those files
 * into a CommandResult. A child that was never waited for is killed and reaped by the destructor,
 * and runVantro is simply a start followed by a wait.
 */
#include "support/test_support.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace vantro::testsupport {

TempDir::TempDir() {
    // mkdtemp rewrites the XXXXXX in place, so the string's own buffer is passed and its changed
    // contents become the path.
    std::string pattern = (std::filesystem::temp_directory_path() / "vantro-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
}

// Clearing the source's path keeps the moved-from object's destructor from removing the directory
// that this one now owns.
TempDir::TempDir(TempDir&& other) noexcept : path_(std::move(other.path_)) {
    other.path_.clear();
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form keeps the destructor from throwing; a directory that cannot be removed
    // is left behind.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::write(const std::filesystem::path& relative,
                                     std::string_view bytes) const {
    std::filesystem::path file = path_ / relative;
    // Parent folders are made first, so a relative path such as "store/backups/x/C/JOURNAL.DAT"
    // works on an empty directory.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream is checked after the write, so a failure to open or to write both throw.
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return file;
}

TempDir makeMachineDir(std::string_view machineConf) {
    TempDir dir;
    for (const char* drive : {"A", "B", "C"})
        std::filesystem::create_directory(dir.path() / drive);
    // An empty text means no machine.conf at all, not an empty file.
    if (!machineConf.empty()) dir.write("machine.conf", machineConf);
    return dir;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string CommandResult::lastErrorLine() const {
    // Trailing newlines are stripped first, so "a\nb\n\n" gives "b" rather than an empty line;
    // text with no newline is returned whole.
    std::string text = err;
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
    // argv points into the strings of `words`, which stay alive until execv, and ends with the
    // null pointer execv requires.
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("cannot start vantro");
    // The child leaves through _exit with status 127 when a redirect or execv fails, so it runs
    // none of the destructors it copied from the parent, such as capture_'s, which would remove
    // the capture folder.
    if (pid_ == 0) {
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
    // pid_ is -1 after wait() or before a fork, so a finished child is never killed; the loop
    // retries waitpid only while it is interrupted, so the child is reaped.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
}

void StartedVantro::signal(int signalNumber) const {
    if (pid_ > 0) ::kill(pid_, signalNumber);
}

CommandResult StartedVantro::wait() {
    int status = 0;
    // Interrupted waits are retried; any other waitpid failure throws.
    while (::waitpid(pid_, &status, 0) < 0)
        if (errno != EINTR) throw std::runtime_error("lost the vantro process");
    // Marking the child reaped makes the destructor and signal() do nothing afterwards.
    pid_ = -1;
    CommandResult result;
    // A child killed by a signal gives 128 plus its number, for example 137 for SIGKILL (9).
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = readFile(capture_.path() / "stdout");
    result.err = readFile(capture_.path() / "stderr");
    return result;
}

CommandResult runVantro(const std::vector<std::string>& args, std::string_view input) {
    // The temporary lives until the end of the statement; by then wait() has set pid_ to -1 and
    // read the capture files, so its destructor kills nothing and only removes the capture folder.
    return StartedVantro(args, input).wait();
}

} // namespace vantro::testsupport
