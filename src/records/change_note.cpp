/*
 * Turns a ChangeNote into line-based text and back, and applies a note to a ChangeTarget.
 * makeChange checks every record for a conflict, writes the note, then calls completeChange, which
 * checks again, writes only the records not yet as after, and removes the note last. ChangeBuilder
 * reads each record once and keeps its before bytes beside the after bytes the caller edits.
 */
#include "records/change_note.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace vantro::records {
namespace {

constexpr std::string_view kHeading = "VANTRO CHANGE NOTE 1";
constexpr std::string_view kTitleTag = "title ";
constexpr std::string_view kRecordTag = "record ";
constexpr std::string_view kEndLine = "end";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

std::string hex(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    text.reserve(2 * bytes.size());
    for (std::uint8_t b : bytes) {
        // High nibble first, in upper case: byte 0x3A becomes "3A".
        text += kHexDigits[b >> 4];
        text += kHexDigits[b & 0x0F];
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> fromHex(std::string_view text) {
    // Only upper-case digits are accepted: "3a" or an odd length gives nothing, and an empty text
    // gives an empty vector.
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const auto high = kHexDigits.find(text[i]);
        const auto low = kHexDigits.find(text[i + 1]);
        if (high == std::string_view::npos || low == std::string_view::npos) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

// "record FILE N BEFORE AFTER"
std::optional<RecordChange> decodeRecordLine(std::string_view line) {
    std::istringstream in{std::string(line.substr(kRecordTag.size()))};
    RecordChange change;
    std::string before, after, rest;
    // Fields are split on whitespace, so a file name with a blank cannot be noted; a fifth word
    // rejects the line.
    if (!(in >> change.file >> change.recordNumber >> before >> after) || (in >> rest))
        return std::nullopt;
    auto beforeBytes = fromHex(before);
    auto afterBytes = fromHex(after);
    if (!beforeBytes || !afterBytes || beforeBytes->size() != afterBytes->size() ||
        afterBytes->empty() || change.recordNumber < 1)
        return std::nullopt;
    change.before = std::move(*beforeBytes);
    change.after = std::move(*afterBytes);
    return change;
}

enum class RecordState { before, after, neither };

RecordState stateOf(ChangeTarget& target, const RecordChange& change) {
    const auto now = target.readRecord(change.file, change.after.size(), change.recordNumber);
    // After is tested first, so a record whose before and after bytes match counts as already
    // changed.
    if (now == change.after) return RecordState::after;
    if (now == change.before) return RecordState::before;
    return RecordState::neither;
}

} // namespace

std::string encodeChangeNote(const ChangeNote& note) {
    std::string text{kHeading};
    text += '\n';
    text += kTitleTag;
    text += note.title;
    text += '\n';
    for (const RecordChange& change : note.changes) {
        text += kRecordTag;
        text += change.file + ' ' + std::to_string(change.recordNumber) + ' ' +
                hex(change.before) + ' ' + hex(change.after) + '\n';
    }
    text += kEndLine;
    text += '\n';
    return text;
}

std::optional<ChangeNote> decodeChangeNote(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A newline after "end" ends the loop without adding an empty last line, but a blank line
        // after "end" would fail the end test below.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    // Three lines at least, so a note with no record lines is accepted.
    if (lines.size() < 3 || lines.front() != kHeading || lines.back() != kEndLine ||
        !lines[1].starts_with(kTitleTag))
        return std::nullopt;
    ChangeNote note;
    note.title = std::string(lines[1].substr(kTitleTag.size()));
    for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
        if (!lines[i].starts_with(kRecordTag)) return std::nullopt;
        auto change = decodeRecordLine(lines[i]);
        if (!change) return std::nullopt;
        note.changes.push_back(std::move(*change));
    }
    return note;
}

std::optional<RecordChange> conflictingRecord(ChangeTarget& target, const ChangeNote& note) {
    for (const RecordChange& change : note.changes) {
        if (stateOf(target, change) == RecordState::neither) return change;
    }
    return std::nullopt;
}

ChangeOutcome completeChange(ChangeTarget& target, const ChangeNote& note) {
    // Every record is read and checked before the first write, so a conflict leaves the disk
    // untouched; the loop below reads each record again.
    if (conflictingRecord(target, note)) return ChangeOutcome::conflict;
    for (const RecordChange& change : note.changes) {
        if (stateOf(target, change) == RecordState::after) continue;
        if (!target.writeRecord(change.file, change.recordNumber, change.after))
            return ChangeOutcome::stopped;
    }
    // The note is removed only after every write succeeded. If removing it fails, the change is
    // reported stopped, and the next completion finds every record as after.
    return target.removeNote() ? ChangeOutcome::done : ChangeOutcome::stopped;
}

ChangeOutcome makeChange(ChangeTarget& target, const ChangeNote& note) {
    if (conflictingRecord(target, note)) return ChangeOutcome::conflict;
    // The conflict check runs before the note is written, so a conflicting change leaves no note
    // behind.
    if (!target.writeNote(encodeChangeNote(note))) return ChangeOutcome::stopped;
    return completeChange(target, note);
}

std::vector<std::uint8_t>& ChangeBuilder::record(const std::string& file,
                                                 std::size_t recordLength, std::int64_t n) {
    auto found = std::find_if(changes_.begin(), changes_.end(), [&](const RecordChange& c) {
        return c.file == file && c.recordNumber == n;
    });
    // On a later touch, recordLength is not used and the bytes already collected are returned.
    if (found != changes_.end()) return found->after;
    RecordChange change{file, n, target_.readRecord(file, recordLength, n), {}};
    change.after = change.before;
    // A deque keeps references to the earlier entries valid as this one is appended.
    changes_.push_back(std::move(change));
    return changes_.back().after;
}

ChangeNote ChangeBuilder::note(std::string title) const {
    ChangeNote note{std::move(title), {}};
    for (const RecordChange& change : changes_) {
        // A record that was edited and then set back to its read bytes is dropped too.
        if (change.after != change.before) note.changes.push_back(change);
    }
    return note;
}

} // namespace vantro::records
