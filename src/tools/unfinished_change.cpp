#include "tools/unfinished_change.h"

#include <map>

namespace vantro::tools {
namespace {

// The note is read and written through the last slot; its files take the first ones.
constexpr int kNoteSlot = platform::Disk::kSlotCount;

bool checked(const std::function<platform::Status()>& operation) {
    requireOk(operation(), records::kChangeNoteName);
    return true;
}

} // namespace

std::unique_ptr<UnfinishedChange> UnfinishedChange::find(platform::Disk& disk) {
    if (!common::changeNoteExists(disk)) return nullptr;
    common::DiskChangeTarget reader(disk, checked, {}, kNoteSlot);
    const auto text = reader.readNote();
    if (!text) return nullptr;
    return std::unique_ptr<UnfinishedChange>(
        new UnfinishedChange(disk, records::decodeChangeNote(*text)));
}

UnfinishedChange::UnfinishedChange(platform::Disk& disk, std::optional<records::ChangeNote> note)
    : disk_(disk), io_(disk), note_(std::move(note)) {
    std::map<std::string, int> slots;
    if (note_) {
        for (const records::RecordChange& change : note_->changes) {
            if (slots.contains(change.file)) continue;
            const int slot = static_cast<int>(slots.size()) + 1;
            if (slot >= kNoteSlot) throw std::runtime_error("the change note names too many files");
            io_.open(slot, change.file, change.after.size());
            slots[change.file] = slot;
        }
    }
    target_ = std::make_unique<common::DiskChangeTarget>(disk_, checked, std::move(slots), kNoteSlot);
}

UnfinishedChange::~UnfinishedChange() {
    // Each record write was checked as it went straight to the file; a destructor has
    // no one to tell of a close that failed after them.
    (void)disk_.closeAll();
}

std::string UnfinishedChange::describe() const {
    if (!note_) return "a change note that is not whole";
    return "the " + note_->title;
}

std::optional<std::string> UnfinishedChange::conflict() {
    if (!note_) return std::nullopt;
    const auto record = records::conflictingRecord(*target_, *note_);
    if (!record) return std::nullopt;
    return record->file + " record " + std::to_string(record->recordNumber);
}

records::ChangeOutcome UnfinishedChange::complete() {
    return records::completeChange(*target_, *note_);
}

} // namespace vantro::tools
