#pragma once

#include "platform/core/error.h"
#include "platform/core/machine_config.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantro::platform {

// A write that found its drive full: the drive and the name of the file it was
// writing, as the program named it ("C:JOURNAL.DAT").
struct DiskFullWrite {
    char drive = 'C';
    std::string name;
};

// The drives A, B and C of the emulated PC, each a folder of the machine directory,
// and the numbered file slots that programs open files in (1 to kSlotCount).
//
// Names are "X:NAME" or a plain "NAME" on the current drive. A drive letter the
// machine does not have is a drive that is not ready (71); a name with a path
// separator or ".." is a bad file name (64), so no name leaves its drive folder.
// Names are matched without regard to case, as on the PC.
class Disk {
  public:
    static constexpr int kSlotCount = 15;

    Disk(std::filesystem::path machineDir, const MachineConfig& config);
    ~Disk();
    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;

    // Random access with fixed-length records; the file is created when missing.
    Status openRandom(int slot, std::string_view name, int recordLength);
    // A new random file for a tool's working copy: refused with 58 when anything is at
    // its name (a file, a link, a FIFO), whatever its case; a link is never followed.
    Status createRandom(int slot, std::string_view name, int recordLength);
    // Sequential text: input needs an existing file (53); output truncates; append extends.
    Status openInput(int slot, std::string_view name);
    Status openOutput(int slot, std::string_view name);
    Status openAppend(int slot, std::string_view name);

    // Record n (from 1) of a random file; bytes beyond the end of the file read as 0.
    Result<std::vector<std::uint8_t>> readRecord(int slot, std::int64_t n);
    // Records first to first + count - 1 in one read, for programs that walk a file.
    Result<std::vector<std::uint8_t>> readRecords(int slot, std::int64_t first, std::int64_t count);
    // Writes record n; bytes must be the record length (shorter is zero-filled).
    Status writeRecord(int slot, std::int64_t n, std::span<const std::uint8_t> bytes);
    // File length in bytes.
    Result<std::int64_t> length(int slot);
    int recordLength(int slot) const;

    // Next line of an input file without its CR LF or LF; nothing at the end of the file.
    Result<std::optional<std::string>> readLine(int slot);
    // Writes the text and CR LF.
    Status writeLine(int slot, std::string_view text);

    Status close(int slot);
    // Closes every slot; the first failure.
    Status closeAll();
    bool isOpen(int slot) const;

    // Deletes a closed file (53 when it does not exist).
    Status remove(std::string_view name);
    // Replaces `to` by `from` in one step; both on the same drive.
    Status rename(std::string_view from, std::string_view to);
    // Succeeds when the file exists (53 otherwise, 71 for a drive that is not ready).
    Status probe(std::string_view name);

    // Bytes that may still be written on the drive: the machine's limit when
    // machine.conf sets one, else what the host's file system has free; 71 when the
    // drive is missing or not ready.
    Result<std::int64_t> freeSpace(char drive) const;
    // The last write of this machine's run that found its drive full, if any.
    const std::optional<DiskFullWrite>& lastDiskFull() const { return lastDiskFull_; }

    // Where a name lives on the host (for tools and tests); nothing when it cannot.
    std::optional<std::filesystem::path> hostPath(std::string_view name) const;

    const std::filesystem::path& machineDir() const { return machineDir_; }

    // Opens or closes a drive's door, as an operator taking a diskette out in the middle
    // of a run: every later operation on the drive finds it not ready.
    void setDriveState(char drive, DriveState state);

  private:
    struct OpenFile;
    struct Location {
        char drive = 'C';
        std::filesystem::path path;
    };

    Result<Location> resolve(std::string_view name) const;
    // The host's folder of a drive is looked at when a file is opened and again when an
    // operation on it fails, never at every record (a stat per record was a third of a
    // listing's time); the machine's own state of the drive is looked at every time.
    Status checkDrive(char drive) const;
    bool driveReady(char drive) const;
    // What a failed operation on an open file reports: the drive's state, else a
    // read/write failure.
    ErrorCode failure(const OpenFile& file) const;
    Status reserve(char drive, std::int64_t growth);
    // Gives back space: a removed or replaced file, or what a failed write reserved.
    void release(char drive, std::int64_t size);
    OpenFile* slotFile(int slot);
    Status openWith(int slot, std::string_view name, int mode, int recordLength);
    Status diskFull(const OpenFile& file);

    std::filesystem::path machineDir_;
    MachineConfig config_;
    std::array<std::optional<std::int64_t>, 3> free_;
    std::array<std::unique_ptr<OpenFile>, kSlotCount + 1> slots_;
    std::optional<DiskFullWrite> lastDiskFull_;
};

} // namespace vantro::platform
