/*
 * Maps the emulated PC's drives A to C onto folders named by their letter inside the machine
 * directory. Open files live in numbered slots, each an OpenFile holding a host descriptor, its
 * mode, its record length and a read-ahead buffer. Every name passes through resolve, which picks
 * the drive, checks that it is ready, validates the name and finds an existing entry whatever its
 * case. Writes first reserve their growth against an optional per-drive free-space limit; on a
 * host failure they put the file back to its old length and release the reservation. Removing or
 * replacing a file gives its size back to its drive.
 */
#include "platform/pc/disk.h"

#include "platform/core/file_names.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace vantro::platform {
namespace {

// The size of a regular host file at the name itself (a link is not followed); 0 for
// anything else.
std::int64_t fileSize(const std::filesystem::path& path) {
    // lstat looks at the name itself, so a symbolic link counts as 0 and gives back no space on
    // remove or rename.
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
    return static_cast<std::int64_t>(info.st_size);
}

// kNewRandom is only an opening mode; once open, such a file is stored as kRandom.
enum Mode { kRandom, kInput, kOutput, kAppend, kNewRandom };

constexpr std::size_t kMaxNameLength = 64;
// 2^31 bytes, the furthest any random record may end.
constexpr std::int64_t kMaxFileBytes = std::int64_t{1} << 31;

ErrorCode codeForErrno(int error) {
    if (error == EEXIST) return kFileAlreadyExists;
    // Any errno other than these two becomes a read/write failure.
    return error == ENOENT ? kFileNotFound : kReadWriteFailure;
}

// Record n ends within the largest file; checked by division, as n * length may overflow.
bool recordFits(std::int64_t n, int recordLength) {
    // Dividing keeps the test in range. With length 128, n may be at most 2^31 / 128 = 16,777,216,
    // whose record ends exactly at 2^31 bytes. recordLength is at least 1 because openWith stores
    // max(1, length).
    return n >= 1 && n <= kMaxFileBytes / recordLength;
}

// Writes all of `bytes` at `offset`; false with errno set when the host refuses.
bool writeAt(int fd, std::span<const std::uint8_t> bytes, std::int64_t offset) {
    std::size_t done = 0;
    // pwrite may write fewer bytes than asked, so the loop resumes where it stopped and retries an
    // interrupted call. A return of 0 counts as failure, so the loop cannot spin forever.
    while (done < bytes.size()) {
        const ssize_t put = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                     static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

bool validName(std::string_view name) {
    // Refusing "." and ".." keeps a name from meaning the drive folder itself or its parent.
    if (name.empty() || name.size() > kMaxNameLength || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Without '/', '\' and ':', a name stays a single entry inside the drive folder. Control
        // characters below 32 are refused as well.
        return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32;
    });
}

} // namespace

struct Disk::OpenFile {
    // Every stored OpenFile holds a descriptor from a successful open; -1 only until then.
    int fd = -1;
    Mode mode = kRandom;
    // Stored as at least 1, and recordFits divides by it.
    int recordLength = 128;
    char drive = 'C';
    std::string name;    // "C:JOURNAL.DAT", as found on the drive
    // Bytes read past the last line handed out. They are kept between calls, so a line split
    // across 4096-byte chunks still comes out whole.
    std::string pending; // input read ahead of the lines handed out
    // Set once read returns 0. The pending bytes are then handed out even without a final newline.
    bool atEnd = false;
};

Disk::Disk(std::filesystem::path machineDir, const MachineConfig& config)
    : machineDir_(std::move(machineDir)), config_(config) {
    // Copies each drive's configured limit. An empty value means no limit, and freeSpace then asks
    // the host instead.
    for (int i = 0; i < 3; ++i)
        free_[i] = config_.driveFree[i];
}

Disk::~Disk() {
    // Nobody is left to tell: every owner closes its files before the disk goes.
    (void)closeAll();
}

bool Disk::driveReady(char drive) const {
    // Consults only the machine's own state, not the host folder, so it is cheap enough to run for
    // every record.
    return drive >= 'A' && drive <= 'C' && config_.driveState(drive) == DriveState::Ok;
}

void Disk::setDriveState(char drive, DriveState state) {
    if (drive >= 'A' && drive <= 'C') config_.drives[drive - 'A'] = state;
}

Status Disk::checkDrive(char drive) const {
    if (!driveReady(drive)) return {kDiskNotReady};
    std::error_code ec;
    // An error from is_directory, or a drive folder that is missing or is not a folder, both read
    // as not ready.
    if (!std::filesystem::is_directory(machineDir_ / std::string(1, drive), ec))
        return {kDiskNotReady};
    return {};
}

Result<Disk::Location> Disk::resolve(std::string_view name) const {
    char drive = config_.currentDrive;
    // Only a colon in the second position marks a drive, and the letter is uppercased, so "a:X"
    // means drive A. Without a colon, the configured current drive is used.
    if (name.size() >= 2 && name[1] == ':') {
        drive = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        name.remove_prefix(2);
    }
    // A letter outside A to C fails here as not ready. This keeps later indexing of free_ by drive
    // in range.
    if (auto status = checkDrive(drive); !status.ok()) return {{}, status.error};
    if (!validName(name)) return {{}, kBadFileName};
    std::filesystem::path folder = machineDir_ / std::string(1, drive);
    std::string wanted(name);
    std::error_code ec;
    // An exact match is used as is. Otherwise the first entry equal in all but case supplies its
    // spelling. With no match, or when the listing fails, the name stays as given, so a new file
    // is created with the program's spelling.
    if (!std::filesystem::exists(folder / wanted, ec)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            std::string found = entry.path().filename().string();
            if (sameNameIgnoringCase(found, wanted)) {
                wanted = found;
                break;
            }
        }
    }
    return {{drive, folder / wanted}, kNoError};
}

Status Disk::reserve(char drive, std::int64_t growth) {
    auto& free = free_[drive - 'A'];
    // Nothing is reserved when the file does not grow or when the drive has no limit.
    if (growth <= 0 || !free) return {};
    // A refused reservation leaves the limit unchanged, so it needs no release.
    if (growth > *free) return {kDiskFull};
    *free -= growth;
    return {};
}

void Disk::release(char drive, std::int64_t size) {
    auto& free = free_[drive - 'A'];
    // Without a limit, the host's own free space already reflects the change.
    if (free && size > 0) *free += size;
}

Disk::OpenFile* Disk::slotFile(int slot) {
    // Slot 0 exists in the array but is never handed out.
    if (slot < 1 || slot > kSlotCount) return nullptr;
    return slots_[slot].get();
}

Status Disk::openWith(int slot, std::string_view name, int mode, int recordLength) {
    if (slot < 1 || slot > kSlotCount) return {kBadFileNumber};
    // An occupied slot is refused rather than closed; the caller must close it first.
    if (slots_[slot]) return {kFileAlreadyOpen};
    auto location = resolve(name);
    if (!location.ok()) return {location.error};
    int flags = O_CLOEXEC;
    switch (mode) {
    case kRandom:
        flags |= O_RDWR | O_CREAT;
        break;
    case kNewRandom:
        // resolve has already taken the spelling of any entry differing only in case, so O_EXCL
        // fails with EEXIST for it too. O_NOFOLLOW keeps a link at the name from being followed.
        flags |= O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW;
        break;
    case kInput:
        flags |= O_RDONLY;
        break;
    case kOutput:
        flags |= O_WRONLY | O_CREAT | O_TRUNC;
        break;
    default:
        // kAppend, the only other mode the open functions pass.
        flags |= O_WRONLY | O_CREAT | O_APPEND;
    }
    // Not blocked by a FIFO or a device at the name: only a regular file is a store's
    // file, anything else is not found.
    int fd = ::open(location.value.path.c_str(), flags | O_NONBLOCK, 0644);
    // A missing input file gives ENOENT, which becomes file not found.
    if (fd < 0) return {codeForErrno(errno)};
    struct stat info {};
    // fstat examines the object actually opened, whatever the name refers to later.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {kFileNotFound};
    }
    const char drive = location.value.drive;
    // The stored name joins the drive letter to the spelling found on disk, for disk-full reports.
    slots_[slot] = std::make_unique<OpenFile>(
        OpenFile{fd,
                 mode == kNewRandom ? kRandom : static_cast<Mode>(mode),
                 std::max(1, recordLength),
                 drive,
                 std::string(1, drive) + ":" + location.value.path.filename().string(),
                 {},
                 false});
    return {};
}

Status Disk::openRandom(int slot, std::string_view name, int recordLength) {
    return openWith(slot, name, kRandom, recordLength);
}
Status Disk::createRandom(int slot, std::string_view name, int recordLength) {
    return openWith(slot, name, kNewRandom, recordLength);
}
Status Disk::openInput(int slot, std::string_view name) {
    return openWith(slot, name, kInput, 1);
}
Status Disk::openOutput(int slot, std::string_view name) {
    return openWith(slot, name, kOutput, 1);
}
Status Disk::openAppend(int slot, std::string_view name) {
    return openWith(slot, name, kAppend, 1);
}

Result<std::vector<std::uint8_t>> Disk::readRecord(int slot, std::int64_t n) {
    return readRecords(slot, n, 1);
}

Result<std::vector<std::uint8_t>> Disk::readRecords(int slot, std::int64_t first,
                                                    std::int64_t count) {
    OpenFile* file = slotFile(slot);
    // An empty slot and a sequential file are both a bad file number for record access.
    if (!file || file->mode != kRandom) return {{}, kBadFileNumber};
    if (!driveReady(file->drive)) return {{}, kDiskNotReady};
    // Both the first and the last record must fit. First 16,777,216 with count 2 and length 128 is
    // refused, because the second record would end past 2^31.
    if (count < 1 || !recordFits(first, file->recordLength) ||
        !recordFits(first + count - 1, file->recordLength))
        return {{}, kBadRecordNumber};
    // The product cannot overflow, because the last record fits and so it is at most 2^31.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count * file->recordLength), 0);
    std::size_t done = 0;
    // Records count from 1, so record 1 begins at byte 0.
    off_t offset = static_cast<off_t>((first - 1) * file->recordLength);
    while (done < bytes.size()) {
        ssize_t got = ::pread(file->fd, bytes.data() + done, bytes.size() - done,
                              offset + static_cast<off_t>(done));
        if (got < 0) {
            if (errno == EINTR) continue;
            // failure looks at the drive folder, so a drive taken away on the host reports not
            // ready.
            return {{}, failure(*file)};
        }
        // Reading record 10 of a 3-record file therefore gives a zero-filled record, not an error.
        if (got == 0) break; // beyond the end: the rest stays zero
        done += static_cast<std::size_t>(got);
    }
    return {std::move(bytes), kNoError};
}

Status Disk::writeRecord(int slot, std::int64_t n, std::span<const std::uint8_t> bytes) {
    OpenFile* file = slotFile(slot);
    if (!file || file->mode != kRandom) return {kBadFileNumber};
    if (!driveReady(file->drive)) return {kDiskNotReady};
    if (!recordFits(n, file->recordLength)) return {kBadRecordNumber};
    std::vector<std::uint8_t> record(static_cast<std::size_t>(file->recordLength), 0);
    // Longer input is cut to the record length; shorter input is padded with zeros.
    std::copy_n(bytes.begin(), std::min(bytes.size(), record.size()), record.begin());
    auto size = length(slot);
    if (!size.ok()) return {size.error};
    std::int64_t offset = (n - 1) * file->recordLength;
    // How far the record ends past the current size, zero or negative inside the file. With length
    // 128, size 256 and n 4: offset 384, growth 384 + 128 - 256 = 256, which includes the gap
    // before the record.
    const std::int64_t growth = offset + file->recordLength - size.value;
    // reserve can only refuse with disk full, which goes through diskFull so the file is
    // remembered.
    if (auto status = reserve(file->drive, growth); !status.ok()) return diskFull(*file);
    // The bytes the record replaces, put back when the write fails part way.
    auto before = readRecord(slot, n);
    if (!before.ok()) {
        release(file->drive, growth);
        return {before.error};
    }
    if (writeAt(file->fd, record, offset)) return {};
    const int error = errno;
    // Back as it was: the old bytes inside the file written again, the rest cut off.
    const auto kept = static_cast<std::size_t>(
        std::clamp<std::int64_t>(size.value - offset, 0, file->recordLength));
    if (!writeAt(file->fd, std::span(before.value).first(kept), offset) ||
        ::ftruncate(file->fd, size.value) != 0)
        return {failure(*file)};
    release(file->drive, growth);
    return error == ENOSPC || error == EDQUOT ? diskFull(*file) : Status{failure(*file)};
}

ErrorCode Disk::failure(const OpenFile& file) const {
    const Status drive = checkDrive(file.drive);
    // A drive that has become not ready takes precedence over a generic read/write failure.
    return drive.ok() ? kReadWriteFailure : drive.error;
}

Status Disk::diskFull(const OpenFile& file) {
    // Only the latest disk-full write is kept; an earlier one is overwritten.
    lastDiskFull_ = DiskFullWrite{file.drive, file.name};
    return {kDiskFull};
}

Result<std::int64_t> Disk::freeSpace(char drive) const {
    if (auto status = checkDrive(drive); !status.ok()) return {0, status.error};
    // A configured limit reports what remains after every reservation, not what the host has free.
    if (const auto& limit = free_[drive - 'A']) return {*limit, kNoError};
    struct statvfs host {};
    if (::statvfs((machineDir_ / std::string(1, drive)).c_str(), &host) != 0)
        return {0, kReadWriteFailure};
    // f_bavail counts blocks available to unprivileged users, in units of f_frsize.
    return {static_cast<std::int64_t>(host.f_bavail) * static_cast<std::int64_t>(host.f_frsize),
            kNoError};
}

Result<std::int64_t> Disk::length(int slot) {
    OpenFile* file = slotFile(slot);
    if (!file) return {0, kBadFileNumber};
    struct stat info {};
    // Measures the open descriptor's file, so renaming the name meanwhile does not change the
    // result.
    if (::fstat(file->fd, &info) != 0) return {0, kReadWriteFailure};
    return {static_cast<std::int64_t>(info.st_size), kNoError};
}

int Disk::recordLength(int slot) const {
    // Gives 0 for an empty or out-of-range slot.
    if (slot < 1 || slot > kSlotCount || !slots_[slot]) return 0;
    return slots_[slot]->recordLength;
}

Result<std::optional<std::string>> Disk::readLine(int slot) {
    OpenFile* file = slotFile(slot);
    if (!file || file->mode != kInput) return {std::nullopt, kBadFileNumber};
    if (!driveReady(file->drive)) return {std::nullopt, kDiskNotReady};
    for (;;) {
        auto newline = file->pending.find('\n');
        // A complete line is buffered, or the end was reached and whatever remains forms the last
        // line.
        if (newline != std::string::npos || file->atEnd) {
            // An empty optional with no error tells the caller the file is done.
            if (newline == std::string::npos && file->pending.empty()) return {std::nullopt};
            std::string line = file->pending.substr(0, newline);
            // Erases the line and its LF. At the end without an LF, npos erases everything.
            file->pending.erase(0, newline == std::string::npos ? newline : newline + 1);
            // Strips one CR, so CR LF lines and bare LF lines read alike.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return {std::move(line)};
        }
        char chunk[4096];
        // Reads up to 4096 more bytes, then loops to look for a newline again.
        ssize_t got = ::read(file->fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            return {std::nullopt, failure(*file)};
        }
        if (got == 0)
            file->atEnd = true;
        else
            file->pending.append(chunk, static_cast<std::size_t>(got));
    }
}

Status Disk::writeLine(int slot, std::string_view text) {
    OpenFile* file = slotFile(slot);
    if (!file || (file->mode != kOutput && file->mode != kAppend)) return {kBadFileNumber};
    if (!driveReady(file->drive)) return {kDiskNotReady};
    std::string line(text);
    // Every line ends in CR LF, and those two bytes count in the reserved growth.
    line += "\r\n";
    const auto growth = static_cast<std::int64_t>(line.size());
    if (auto status = reserve(file->drive, growth); !status.ok()) return diskFull(*file);
    // Text files only grow at their end: a failed line is cut off again.
    const off_t end = ::lseek(file->fd, 0, SEEK_END);
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(line.data()),
                                              line.size());
    if (end >= 0 && writeAt(file->fd, bytes, end)) return {};
    const int error = errno;
    // Cutting the file back to the old end removes any partial line.
    if (end < 0 || ::ftruncate(file->fd, end) != 0) return {failure(*file)};
    release(file->drive, growth);
    return error == ENOSPC || error == EDQUOT ? diskFull(*file) : Status{failure(*file)};
}

Status Disk::close(int slot) {
    OpenFile* file = slotFile(slot);
    // Closing an empty slot succeeds, so closeAll can walk every slot.
    if (!file) return {};
    // The descriptor is gone whatever close says; a failure still reaches the caller.
    const int closed = ::close(file->fd);
    const int closeErrno = errno;
    // The slot is freed even when close fails, so it can be opened again.
    slots_[slot].reset();
    if (closed != 0) return {codeForErrno(closeErrno)};
    return {};
}

Status Disk::closeAll() {
    Status first;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const Status status = close(slot);
        // Every slot is closed even after a failure; only the first error is returned.
        if (first.ok()) first = status;
    }
    return first;
}

bool Disk::isOpen(int slot) const {
    return slot >= 1 && slot <= kSlotCount && slots_[slot] != nullptr;
}

Status Disk::remove(std::string_view name) {
    auto location = resolve(name);
    if (!location.ok()) return {location.error};
    // The size is taken before unlinking, while the file still exists.
    const std::int64_t size = fileSize(location.value.path);
    if (::unlink(location.value.path.c_str()) != 0) return {codeForErrno(errno)};
    release(location.value.drive, size);
    return {};
}

Status Disk::rename(std::string_view from, std::string_view to) {
    auto source = resolve(from);
    if (!source.ok()) return {source.error};
    auto target = resolve(to);
    if (!target.ok()) return {target.error};
    // A rename across drives is refused as a bad file name.
    if (source.value.drive != target.value.drive) return {kBadFileName};
    // Only the overwritten file frees space; the moved file's size stays on the same drive.
    const std::int64_t replaced = fileSize(target.value.path);
    if (::rename(source.value.path.c_str(), target.value.path.c_str()) != 0)
        return {codeForErrno(errno)};
    release(target.value.drive, replaced);
    return {};
}

Status Disk::probe(std::string_view name) {
    auto location = resolve(name);
    if (!location.ok()) return {location.error};
    std::error_code ec;
    // is_regular_file follows links, and a folder or any other kind of entry at the name reads as
    // not found.
    if (!std::filesystem::is_regular_file(location.value.path, ec)) return {kFileNotFound};
    return {};
}

std::optional<std::filesystem::path> Disk::hostPath(std::string_view name) const {
    auto location = resolve(name);
    // Any resolve error, including a drive that is not ready, gives nothing.
    if (!location.ok()) return std::nullopt;
    return location.value.path;
}

} // namespace vantro::platform
