#pragma once

#include "common/calendar.h"
#include "common/disk_change_target.h"
#include "common/field_entry.h"
#include "common/frame.h"
#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/sale.h"
#include "records/sales_item_record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantro::sales_screen {

// File slots of the program (the control record has the frame's own slot).
inline constexpr int kJournalSlot = 1;
inline constexpr int kCustomerSlot = 2;
inline constexpr int kKeyIndexSlot = 3;
inline constexpr int kSalesSlot = 4;
inline constexpr int kInventorySlot = 5;
inline constexpr int kNoteSlot = 6;
// The control record as a sale changes it (the frame opens it only to read it).
inline constexpr int kControlFileSlot = 7;

// Where the screen's parts go.
inline constexpr int kTitleRow = 1;
inline constexpr int kCustomerRow = 2;
inline constexpr int kCustomerDetailRow = 3;
inline constexpr int kHeadingRow = 4;
inline constexpr int kFirstLineRow = 5;
inline constexpr int kShownLines = 8;
inline constexpr int kItemDetailRow = 13;
inline constexpr int kTotalsRow = 14;
inline constexpr int kQuestionRow = 15;
inline constexpr int kMessageRow = 16;
inline constexpr int kTenderRow = 18;
inline constexpr int kInvoiceColumn = 56;
inline constexpr int kScreenWidth = 80;

// The values of one run of the program. The program starts itself again after each
// function, so nothing here outlives a function.
struct SalesRun {
    explicit SalesRun(platform::Machine& machine);

    common::Frame frame;
    common::FieldEntry entry;
    records::SaleDate today;
    int todayFullYear = 0;
    common::DaysInMonth daysInMonth{};
    records::SaleFiles files;
    std::int64_t customerCount = 0;
    std::int64_t inventoryCount = 0;
};

// Opens the files of a sale and completes a sale left unfinished by an earlier run.
void openFiles(SalesRun& run);
// The files of a sale, as a change is written to them: through the frame's handler.
common::DiskChangeTarget changeTarget(SalesRun& run);
// Notes, writes and un-notes a change; tells the operator when it did not finish.
bool recordChange(SalesRun& run, const records::ChangeNote& note);

void writeAt(SalesRun& run, int row, int column, std::string_view text);
// A message on the message row; it stays until the next question is answered.
void showMessage(SalesRun& run, std::string_view text);
void briefPause(SalesRun& run);
// Blanks rows from..to.
void clearRows(SalesRun& run, int from, int to);

// Ends the function: back to a freshly started menu.
[[noreturn]] void backToMenu(SalesRun& run);

// A question on the question row. Enter alone gives the lead; nothing on Escape.
struct Question {
    std::string prompt;
    int length = 1;
    char lowest = ' ';
    char highest = '~';
    std::string lead; // shown after the prompt (one character: in the field)
};
std::optional<std::string> ask(SalesRun& run, const Question& question);
// A Y/N question with its lead; nothing on Escape.
std::optional<bool> askYesNo(SalesRun& run, std::string_view prompt, bool lead);
// An amount in cents (lead in cents); nothing on Escape; asked again when not a
// number from 0 to the largest amount.
std::optional<std::int64_t> askAmount(SalesRun& run, std::string_view prompt, std::int64_t lead);
// A date MM/DD/YY of the calendar; nothing on Escape.
std::optional<records::SaleDate> askDate(SalesRun& run, std::string_view prompt,
                                         const records::SaleDate& lead);

// The text without leading and trailing blanks.
std::string trimmed(std::string_view text);
// The text cut or blank-filled to the width; blanks in front up to the width.
std::string padded(std::string_view text, std::size_t width);
std::string rightAligned(std::string_view text, std::size_t width);
// "12.34", "-0.50": whole cents as dollars.
std::string money(std::int64_t cents);
std::int64_t centsOf(double dollars);
// "MM/DD/YY".
std::string dateText(int month, int day, int year);
// A two-digit year's date as one number that orders dates (80-99 are 19xx).
std::int64_t dateOrder(int month, int day, int year);
std::int64_t dateOrder(const records::SaleDate& date);
// Days from one date to another (positive when `to` is later).
std::int64_t daysBetween(const records::SaleDate& from, const records::SaleDate& to);
// The day after a date, by the calendar.
records::SaleDate dayAfter(const records::SaleDate& date);
// "Monday" ... for a date.
std::string weekdayName(const records::SaleDate& date);

// The sales file's records in use (1 to the count), read at once.
std::vector<records::SalesItemRecord> readSalesFile(SalesRun& run);
records::SaleDate dueDateOf(const records::SalesItemRecord& record);

// An item by what the operator typed: digits are a record number; otherwise an
// exact item number, an item number containing the text, a description containing it.
// Deleted and empty items are not found.
struct FoundItem {
    std::int64_t recordNumber = 0;
    records::InventoryRecord item;
};
std::optional<FoundItem> findItem(SalesRun& run, std::string_view typed);
// An item in use (not deleted, not empty) read by its record number.
std::optional<records::InventoryRecord> itemInUse(SalesRun& run, std::int64_t recordNumber);

} // namespace vantro::sales_screen
