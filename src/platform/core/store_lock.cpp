#include "platform/core/store_lock.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace vantro::platform {
namespace {

// The holder is written over the same bytes every time, padded to this length, so
// after its first run the lock file never grows: a full disk cannot stop a writer.
constexpr std::size_t kHolderTextLength = 256;

std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

std::filesystem::path lockPath(const std::filesystem::path& machineDir) {
    return machineDir / kStoreLockFile;
}

std::string now() {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

struct flock wholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock; // start 0 and length 0: the whole file
}

bool isRegularFile(int fd) {
    struct stat info {};
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

std::string valueOf(std::string_view text, std::string_view key) {
    const std::string prefix = std::string(key) + " = ";
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (line.starts_with(prefix)) return std::string(line.substr(prefix.size()));
        start = end + 1;
    }
    return {};
}

StoreLockHolder parseHolder(std::string_view text) {
    StoreLockHolder holder;
    holder.command = valueOf(text, "command");
    holder.since = valueOf(text, "since");
    try {
        holder.pid = std::stol(valueOf(text, "pid"));
    } catch (const std::exception&) {
        holder.pid = 0;
    }
    return holder;
}

// What the holder wrote; it writes right after taking the lock, so a reader that
// comes in between waits a moment for it.
StoreLockHolder readHolder(int fd) {
    StoreLockHolder holder;
    for (int attempt = 0; attempt < 20; ++attempt) {
        char text[kHolderTextLength];
        const ssize_t got = pread(fd, text, sizeof text, 0);
        holder = parseHolder(std::string_view(text, got > 0 ? static_cast<std::size_t>(got) : 0));
        if (holder.pid != 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return holder;
}

void recordHolder(int fd, const std::filesystem::path& file, std::string_view command) {
    std::string text = "command = " + std::string(command) +
                       "\npid = " + std::to_string(getpid()) + "\nsince = " + now() + "\n";
    text.resize(std::max(text.size(), kHolderTextLength), ' ');
    if (pwrite(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error(systemError("cannot write " + file.string()));
}

} // namespace

std::string StoreLockHolder::describe() const {
    if (pid == 0) return "another command";
    return command + " (process " + std::to_string(pid) + ") since " + since;
}

StoreInUse::StoreInUse(const std::filesystem::path& machineDir, const StoreLockHolder& holder)
    : std::runtime_error("the store " + machineDir.string() + " is in use by " +
                         holder.describe() + "; only one command may change it at a time") {}

StoreLock StoreLock::acquire(const std::filesystem::path& machineDir, std::string_view command) {
    const std::filesystem::path file = lockPath(machineDir);
    // Never followed, never a FIFO to block on: only a regular file is a lock file.
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        if (errno == ELOOP) throw std::runtime_error(file.string() + " is a symbolic link");
        throw std::runtime_error(systemError("cannot open " + file.string()));
    }
    StoreLock lock(fd);
    if (!isRegularFile(fd)) throw std::runtime_error(file.string() + " is not a regular file");
    // An open file description lock: held by this open file alone (a second lock in
    // the same process is refused too) and released by the system when it closes.
    struct flock request = wholeFile(F_WRLCK);
    if (fcntl(fd, F_OFD_SETLK, &request) != 0) {
        if (errno == EAGAIN || errno == EACCES) throw StoreInUse(machineDir, readHolder(fd));
        throw std::runtime_error(systemError("cannot lock " + file.string()));
    }
    recordHolder(fd, file, command);
    return lock;
}

std::optional<StoreLockHolder> StoreLock::holder(const std::filesystem::path& machineDir) {
    const int fd = open(lockPath(machineDir).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    const StoreLock file(fd);
    struct flock probe = wholeFile(F_WRLCK);
    if (!isRegularFile(fd) || fcntl(fd, F_OFD_GETLK, &probe) != 0 || probe.l_type == F_UNLCK)
        return std::nullopt;
    return readHolder(fd);
}

StoreLock::StoreLock(StoreLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

StoreLock::~StoreLock() {
    // Closing the only descriptor of the open file releases its lock; nothing to check.
    if (fd_ >= 0) close(fd_);
}

std::optional<std::string> storeInUseNote(const std::filesystem::path& machineDir) {
    const std::optional<StoreLockHolder> holder = StoreLock::holder(machineDir);
    if (!holder) return std::nullopt;
    return "note: the store " + machineDir.string() + " is in use by " + holder->describe() +
           "; read as it stands now";
}

} // namespace vantro::platform
