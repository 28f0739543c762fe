#pragma once

#include "platform/core/error.h"
#include "platform/pc/disk.h"
#include "records/change_note.h"

#include <functional>
#include <map>
#include <string>

namespace vantro::common {

// A change note kept on the disk, its records written to files already open. Every
// operation runs through `attempt`, which answers whether it was done: the program
// frame's handler in a program, a check that throws on failure in a tool. The note
// lives on the current drive (with the journal and the control record), is written
// under a temporary name and renamed over the note, so it is there whole or not at all.
class DiskChangeTarget : public records::ChangeTarget {
  public:
    using Attempt = std::function<bool(const std::function<platform::Status()>&)>;

    // `openFiles`: the slot each file of the change is open in; `noteSlot` a free slot.
    DiskChangeTarget(platform::Disk& disk, Attempt attempt, std::map<std::string, int> openFiles,
                     int noteSlot);

    std::vector<std::uint8_t> readRecord(const std::string& file, std::size_t recordLength,
                                         std::int64_t n) override;
    bool writeRecord(const std::string& file, std::int64_t n,
                     std::span<const std::uint8_t> bytes) override;
    bool writeNote(std::string_view text) override;
    std::optional<std::string> readNote() override;
    bool removeNote() override;

  private:
    int slotOf(const std::string& file) const;

    platform::Disk& disk_;
    Attempt attempt_;
    std::map<std::string, int> openFiles_;
    int noteSlot_;
};

// True when a note is on the disk (a drive that cannot be read has none to show).
bool changeNoteExists(platform::Disk& disk);

} // namespace vantro::common
