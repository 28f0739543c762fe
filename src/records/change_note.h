#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A change that spans several record files (a sale, a void) is made all or nothing:
// every record it changes is noted first, with its bytes before and after, in one
// note file written whole; then the records are written; then the note is removed.
// A stop anywhere leaves either no note (nothing or all of the change on disk) or a
// note that completing applies again: a record already changed is left alone, one
// still as before is written, and one that is neither (changed by someone else since)
// stops the completion before anything is written.
namespace vantro::records {

// The note's names on the data drive: written under the temporary name, then renamed.
inline constexpr std::string_view kChangeNoteName = "CHANGE.NTE";
inline constexpr std::string_view kChangeNoteTemporaryName = "CHANGE.TMP";

struct RecordChange {
    std::string file; // as the programs open it: "JOURNAL.DAT", "C:CUSTFILE.DAT"
    std::int64_t recordNumber = 0;
    std::vector<std::uint8_t> before; // as read: zeros beyond the end of the file
    std::vector<std::uint8_t> after;  // the same length
};

struct ChangeNote {
    // What the change is, for the operator: "sale of invoice 1234".
    std::string title;
    std::vector<RecordChange> changes; // applied in this order
};

// The note as text: a heading line, the title, one line per record, an end line.
std::string encodeChangeNote(const ChangeNote& note);
// Nothing when the text is not a whole note.
std::optional<ChangeNote> decodeChangeNote(std::string_view text);

// Where a note is kept and its records are written: the disk through the program
// frame in a program, the disk directly in a tool, memory in tests. A write answers
// false when it did not reach the disk.
class ChangeTarget {
  public:
    virtual ~ChangeTarget() = default;
    virtual std::vector<std::uint8_t> readRecord(const std::string& file, std::size_t recordLength,
                                                 std::int64_t n) = 0;
    [[nodiscard]] virtual bool writeRecord(const std::string& file, std::int64_t n,
                                           std::span<const std::uint8_t> bytes) = 0;
    // Whole or not at all (a temporary file renamed over the note).
    [[nodiscard]] virtual bool writeNote(std::string_view text) = 0;
    // Nothing when there is no note.
    virtual std::optional<std::string> readNote() = 0;
    [[nodiscard]] virtual bool removeNote() = 0;
};

enum class ChangeOutcome {
    done,     // every record as after, the note removed
    stopped,  // a write did not reach the disk: the note stays for the next start
    conflict, // a record is neither as before nor as after: nothing written, note kept
};

// Notes the change, writes its records and removes the note.
ChangeOutcome makeChange(ChangeTarget& target, const ChangeNote& note);
// Completes a change whose note was found (makeChange without writing the note).
ChangeOutcome completeChange(ChangeTarget& target, const ChangeNote& note);
// The first record of the note that is neither as before nor as after, if any.
std::optional<RecordChange> conflictingRecord(ChangeTarget& target, const ChangeNote& note);

// Collects the changes of several records, each record read once and changed as often
// as needed, in the order first touched.
class ChangeBuilder {
  public:
    explicit ChangeBuilder(ChangeTarget& target) : target_(target) {}
    // The record as the change leaves it so far; change the bytes in place (the
    // reference stays valid while the builder lives).
    std::vector<std::uint8_t>& record(const std::string& file, std::size_t recordLength,
                                      std::int64_t n);
    // The changes in the order first touched; records left as they were are dropped.
    ChangeNote note(std::string title) const;

  private:
    ChangeTarget& target_;
    std::deque<RecordChange> changes_;
};

} // namespace vantro::records
