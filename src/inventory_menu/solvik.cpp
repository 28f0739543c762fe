/*
 * Runs the inventory menu: it starts the frame, programs the function keys for the eight entries,
 * shows the title and opens the inventory. An empty inventory goes straight to Add, with Escape
 * leading to the main menu. Otherwise the menu is shown and the selection is handed to a function
 * or another program.
 */
#include "inventory_menu/solvik.h"

#include "common/program_table.h"
#include "common/screen_text.h"
#include "common/standard_questions.h"
#include "inventory_menu/menu_functions.h"

#include <array>
#include <optional>
#include <string>

namespace vantro::inventory_menu {
namespace {

constexpr std::array<const char*, 8> kMenuEntries{
    "F1. Add an Item",     "F2. Change an Item",          "F3. Delete an Item",
    "F4. Receive Stock",   "F5. Re-order Report",         "F6. Inventory Global Update",
    "F7. Index Recreation", "F8. Return to VANTRO Menu",
};

constexpr int kTitleColumn = 5;
constexpr int kMenuRow = 4;
constexpr int kMenuColumn = 16;

void showTitle(InventoryMenuRun& run) {
    platform::Screen& screen = run.frame.screen();
    screen.clear();
    common::writeAt(run.frame, kTitleRow, kTitleColumn, "I N V E N T O R Y   M E N U");
    screen.endLine();
    screen.write(std::string(64, '_'));
    screen.endLine();
}

void showMenu(InventoryMenuRun& run) {
    for (std::size_t i = 0; i < kMenuEntries.size(); ++i)
        common::writeAt(run.frame, kMenuRow + static_cast<int>(i), kMenuColumn, kMenuEntries[i]);
}

} // namespace

void runSolvik(platform::Machine& machine) {
    InventoryMenuRun run(machine);
    run.frame.startUp();
    common::programMenuKeys(run.frame, static_cast<int>(kMenuEntries.size()));
    showTitle(run);
    openInventory(run);
    // An empty inventory has nothing to change or report: it starts at Add.
    if (run.itemCount == 0) addItem(run, common::program::kObrin);
    showMenu(run);
    const std::optional<int> selection =
        common::askMenuSelection(run.frame, run.entry, static_cast<int>(kMenuEntries.size()));
    // No selection counts as the main menu choice and hands over to the main menu program.
    switch (selection.value_or(kMainMenu)) {
    // The menu functions are declared [[noreturn]], so none of these cases runs into the next.
    case kChangeItem:
        changeItem(run);
    case kDeleteItem:
        deleteItem(run);
    case kReceiveStock:
        receiveStock(run);
    case kReorderReport:
        reorderReport(run);
    case kGlobalUpdate:
        handOver(run, common::program::kTriska);
    case kIndexRecreation:
        handOver(run, common::program::kVosker);
    case kMainMenu:
        handOver(run, common::program::kObrin);
    default: // 1, or Enter alone
        // Add started from the menu takes Escape back to this menu, not to the main menu.
        addItem(run, common::program::kSolvik);
    }
}

} // namespace vantro::inventory_menu
