#pragma once

#include "common/field_entry.h"
#include "common/frame.h"
#include "records/inventory_record.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vantro::inventory_menu {

// File slots of the program (the control record has the frame's own slot).
inline constexpr int kInventorySlot = 1;
inline constexpr int kKeyIndexSlot = 2;
inline constexpr int kSalesSlot = 3;

// Record numbers are 2-byte integers: the inventory ends at item 32767.
inline constexpr std::int64_t kMaxItems = records::kLastRecordNumber;

// The menu choices.
enum MenuChoice {
    kAddItem = 1,
    kChangeItem = 2,
    kDeleteItem = 3,
    kReceiveStock = 4,
    kReorderReport = 5,
    kGlobalUpdate = 6,
    kIndexRecreation = 7,
    kMainMenu = 8,
};

// Where the program writes.
inline constexpr int kTitleRow = 1;
inline constexpr int kModeColumn = 45;
inline constexpr int kQuestionRow = 15;
inline constexpr int kMessageRow = 16;
// Screen codes of the question row: its prompt and the field after it.
inline constexpr int kQuestionPromptCode = 64 * (kQuestionRow - 1);
inline constexpr int kQuestionFieldCode = kQuestionPromptCode + 19;

using RecordBytes = std::array<std::uint8_t, records::kInventoryRecordLength>;

// The values of one run of the program. Every function starts from a fresh run (the
// program starts itself again after each one), so nothing here outlives a function.
struct InventoryMenuRun {
    explicit InventoryMenuRun(platform::Machine& machine);

    common::Frame frame;
    common::FieldEntry entry;
    std::int64_t itemCount = 0;
    // The item being worked on: its record number, its record as read (a change
    // writes only the fields typed over these bytes) and the values on the form.
    std::int64_t itemRecord = 0;
    RecordBytes itemBytes{};
    records::InventoryRecord item;
};

// Opens INVENTRY.DAT on the control record's drive and counts its items, and opens
// the key index.
void openInventory(InventoryMenuRun& run);

// Reads record n into the item buffers (a read the error handler skipped gives a
// record of zero bytes, which holds no item number).
void readItem(InventoryMenuRun& run, std::int64_t n);
// Writes bytes as record n of the inventory; false when the handler skipped the write,
// which then did not reach the disk.
bool writeItemBytes(InventoryMenuRun& run, std::int64_t n, const RecordBytes& bytes);

// A message on the message row, wiping the rest of it.
void showMessage(InventoryMenuRun& run, std::string_view text);
// Blanks from (row, 1) to the end of row 16.
void clearFromRow(InventoryMenuRun& run, int row);
// The function's name beside the title, and the working rows cleared.
void startFunction(InventoryMenuRun& run, std::string_view modeTitle);

// Ends the function: back to a freshly started menu.
[[noreturn]] void backToMenu(InventoryMenuRun& run);
// A message that stands a moment, then the menu.
[[noreturn]] void endWithMessage(InventoryMenuRun& run, std::string_view text);
// Hands over to another program.
[[noreturn]] void handOver(InventoryMenuRun& run, const char* program);

} // namespace vantro::inventory_menu
