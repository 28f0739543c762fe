#pragma once

#include "common/disk_change_target.h"
#include "platform/pc/disk.h"
#include "records/change_note.h"
#include "tools/disk_record_io.h"

#include <memory>
#include <optional>
#include <string>

namespace vantro::tools {

// A change note left on the disk by a sale (or a void) that did not finish, with the
// files it names opened, so it can be checked and completed from a tool.
class UnfinishedChange {
  public:
    // Nothing when the store has no note. Throws std::runtime_error when a file
    // cannot be opened or read.
    static std::unique_ptr<UnfinishedChange> find(platform::Disk& disk);
    ~UnfinishedChange();

    // Nothing when the note is not whole (it was not written by the suite).
    const std::optional<records::ChangeNote>& note() const { return note_; }
    // "the sale of invoice 1234": the note's title.
    std::string describe() const;
    // The first record changed by someone else since the note was written, as
    // "C:CUSTFILE.DAT record 4"; nothing when the note can be completed.
    std::optional<std::string> conflict();
    // Writes what is left of the change and removes the note.
    records::ChangeOutcome complete();

  private:
    UnfinishedChange(platform::Disk& disk, std::optional<records::ChangeNote> note);

    platform::Disk& disk_;
    DiskRecordIo io_;
    std::optional<records::ChangeNote> note_;
    std::unique_ptr<common::DiskChangeTarget> target_;
};

} // namespace vantro::tools
