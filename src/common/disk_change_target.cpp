/*
 * Carries out a change note's record reads and writes, and keeps the note itself, on the disk.
 * Each disk operation is wrapped in the attempt callback, so the caller decides what a failure
 * means. Record access looks up the slot the caller opened each file in. The note is written line
 * by line to a temporary file in the note slot, closed, then renamed to the note name. It is read
 * back line by line until no line comes.
 */
#include "common/disk_change_target.h"

#include <stdexcept>

namespace vantro::common {

DiskChangeTarget::DiskChangeTarget(platform::Disk& disk, Attempt attempt,
                                   std::map<std::string, int> openFiles, int noteSlot)
    : disk_(disk), attempt_(std::move(attempt)), openFiles_(std::move(openFiles)),
      noteSlot_(noteSlot) {}

int DiskChangeTarget::slotOf(const std::string& file) const {
    const auto found = openFiles_.find(file);
    // The note names only the files the caller opened for it; anything else is a fault.
    if (found == openFiles_.end()) throw std::logic_error("change note file not open: " + file);
    return found->second;
}

std::vector<std::uint8_t> DiskChangeTarget::readRecord(const std::string& file,
                                                       std::size_t recordLength, std::int64_t n) {
    std::vector<std::uint8_t> record(recordLength, 0);
    const int slot = slotOf(file);
    // A skipped read leaves zeros, which match neither side of a real change.
    attempt_([&] {
        auto read = disk_.readRecord(slot, n);
        // The record is replaced only when the read succeeded; the Status carries the read's error
        // so attempt can repeat or skip it.
        if (read.ok()) record = std::move(read.value);
        return platform::Status{read.error};
    });
    return record;
}

bool DiskChangeTarget::writeRecord(const std::string& file, std::int64_t n,
                                   std::span<const std::uint8_t> bytes) {
    const int slot = slotOf(file);
    return attempt_([&] { return disk_.writeRecord(slot, n, bytes); });
}

bool DiskChangeTarget::writeNote(std::string_view text) {
    const std::string temporary(records::kChangeNoteTemporaryName);
    if (!attempt_([&] { return disk_.openOutput(noteSlot_, temporary); })) return false;
    bool written = true;
    std::size_t start = 0;
    // Splits the text at each newline and writes each piece as one line, so a final newline adds
    // no empty line: "a\nb\n" writes "a" and "b". A failed line stops the loop, but the file is
    // still closed below.
    while (written && start < text.size()) {
        const auto end = text.find('\n', start);
        const std::string_view line = text.substr(start, end - start);
        written = attempt_([&] { return disk_.writeLine(noteSlot_, line); });
        start = end == std::string_view::npos ? text.size() : end + 1;
    }
    // The close runs even after a failed write. The rename needs every write and the close to be
    // done (the && stops early), so a partial temporary never replaces the note.
    const bool closed = attempt_([&] { return disk_.close(noteSlot_); });
    return written && closed && attempt_([&] {
               return disk_.rename(temporary, records::kChangeNoteName);
           });
}

std::optional<std::string> DiskChangeTarget::readNote() {
    if (!changeNoteExists(disk_)) return std::nullopt;
    const std::string name(records::kChangeNoteName);
    if (!attempt_([&] { return disk_.openInput(noteSlot_, name); })) return std::nullopt;
    std::string text;
    // Each pass asks for another line only when one came. End of file or a skipped read ends the
    // loop, and every line kept gets a newline appended.
    for (bool more = true; more;) {
        more = false;
        attempt_([&] {
            auto line = disk_.readLine(noteSlot_);
            if (line.ok() && line.value) {
                text += *line.value + '\n';
                more = true;
            }
            return platform::Status{line.error};
        });
    }
    (void)attempt_([&] { return disk_.close(noteSlot_); });
    return text;
}

bool DiskChangeTarget::removeNote() {
    return attempt_([&] { return disk_.remove(records::kChangeNoteName); });
}

bool changeNoteExists(platform::Disk& disk) {
    return disk.probe(records::kChangeNoteName).ok();
}

} // namespace vantro::common
