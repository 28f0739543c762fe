#pragma once

#include "common/calendar.h"
#include "common/field_entry.h"
#include "common/frame.h"
#include "records/customer_record.h"
#include "records/journal_record.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantro::journal_maintenance {

// File slots of the program (the control record has the frame's own slot).
inline constexpr int kJournalSlot = 1;
inline constexpr int kCustomerSlot = 2;
inline constexpr int kKeyIndexSlot = 3;

// Screen codes of the eleven fields of the journal entry line, all on row 4: month,
// day, customer, invoice, M.Charge, Visa, Cash, Cheque, Charge, Sales, Tax.
using EntryPositions = std::array<int, 11>;
inline constexpr EntryPositions kEntryPositions{192, 195, 198, 203, 210, 217,
                                                224, 231, 238, 245, 252};
inline constexpr int kOneRowDown = 64;

inline constexpr const char* kEntryLineMask =
    "##/## #### ###### ###.## ###.## ###.## ###.## ###.## ###.## ##.##";
inline constexpr const char* kBalanceMask = "$$#,###.##";
inline constexpr const char* kCustomerNumberMask = "####";

// What the menu started.
enum JournalMode { kAdd = 1, kPurgeDisplay = 2, kCorrect = 3, kCredit = 4, kDebit = 5 };

// The values of one run of the program. Every function starts from a fresh run (the
// program starts itself again after each one), so nothing here outlives a function.
struct JournalRun {
    explicit JournalRun(platform::Machine& machine);

    common::Frame frame;
    common::FieldEntry entry;
    common::DateParts today;
    common::DaysInMonth daysInMonth{};
    EntryPositions entryPositions = kEntryPositions;

    int journalMode = 0;
    int journalCount = 0;
    int nextEntryNumber = 0;
    std::int64_t customerCount = 0;

    // The record buffers: the journal entry being edited and the customer last read.
    records::JournalRecord journal;
    records::CustomerRecord customer;
    int shownMonth = 0;
    int shownDay = 0;
    int linesAdded = 0;
};

// Puts the entry positions back on row 4 and builds the calendar from today's year.
void resetEntryPositions(JournalRun& run);

// Screen output of the program.
void writeAt(JournalRun& run, int row, int column, std::string_view text);
// A message on row 16, wiping the rest of the row.
void showMessage(JournalRun& run, std::string_view text);
// Blanks from the cursor to the end of row 16, row after row.
void clearToEndOfRow16(JournalRun& run);
// The text followed by blanks up to 65 characters (the prompts written on row 16).
std::string promptLine(std::string_view text);
// Long enough to read a message.
void briefPause(JournalRun& run);

// Ends the function: back to a freshly started menu.
[[noreturn]] void backToMenu(JournalRun& run);
// "NO DATA IN SYSTEM !!!", then back to the menu.
[[noreturn]] void noDataInSystem(JournalRun& run);

// Opens the journal and takes its count from the control record.
void openJournal(JournalRun& run);
// Reads the control record again and opens the customer file and the key index; an
// empty customer file hands over to the customer maintenance program.
void openCustomerFiles(JournalRun& run);

// Writes a record through the frame; false when the handler skipped the write, so the
// record is not on disk.
bool writeRecordChecked(JournalRun& run, int slot, std::int64_t n,
                        std::span<const std::uint8_t> bytes);
// Writes the journal record buffer as entry n; false when it did not reach the disk.
bool writeJournalEntry(JournalRun& run, std::int64_t n);
// The journal record buffer as the next entry: the record, then the count in the
// control record, which is raised only once the record is on disk.
bool appendJournalEntry(JournalRun& run);
// Raises the count of the control record to the entry just written.
void countAppendedEntry(JournalRun& run);
// True when one more entry still fits the count.
bool journalHasRoom(const JournalRun& run);

} // namespace vantro::journal_maintenance
