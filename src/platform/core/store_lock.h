#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// One writer per store: every command that writes a machine directory holds its lock
// for its whole run. The lock is an advisory lock on a file in the directory, which
// the system releases when the holder ends however it ends, so it never goes stale.
namespace vantro::platform {

// The lock file in the machine directory; it also tells who holds the lock.
inline constexpr const char* kStoreLockFile = "vantro.lock";

// Who holds a store's lock, as the lock file records it.
struct StoreLockHolder {
    std::string command; // "vantro run"
    long pid = 0;
    std::string since; // local time, YYYY-MM-DD HH:MM:SS

    // "vantro run (process 4711) since 2026-12-13 06:50:01"
    std::string describe() const;
};

// A second writer's refusal: names the store, the holder, its process and since when.
class StoreInUse : public std::runtime_error {
  public:
    StoreInUse(const std::filesystem::path& machineDir, const StoreLockHolder& holder);
};

class StoreLock {
  public:
    // Takes the lock of `machineDir` for `command`, at once or not at all: throws
    // StoreInUse while another process holds it, std::runtime_error when the lock file
    // cannot be made (a symlink or anything but a regular file at its name is refused).
    static StoreLock acquire(const std::filesystem::path& machineDir, std::string_view command);

    // The holder while another process writes the store; nullopt when none does. Takes
    // nothing, so it never stands in a writer's way.
    static std::optional<StoreLockHolder> holder(const std::filesystem::path& machineDir);

    StoreLock(StoreLock&& other) noexcept;
    StoreLock& operator=(StoreLock&& other) noexcept;
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    ~StoreLock(); // releases the lock

  private:
    explicit StoreLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// The line a read-only command writes when it reads a store in use, or nullopt.
std::optional<std::string> storeInUseNote(const std::filesystem::path& machineDir);

} // namespace vantro::platform
