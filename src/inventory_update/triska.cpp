/*
 * Runs the inventory global search-and-replace program. It shows a menu of nine entries, takes a
 * selection, opens the inventory and then calls the function for the choice. Choices below the
 * month-end reset first answer the replacement questions and end in replaceFieldValue. The reset
 * choices go to resetPeriod, depreciation to depreciateInventory, and the return entry starts
 * SOLVIK.
 */
#include "inventory_update/triska.h"

#include "common/program_table.h"
#include "common/screen_text.h"
#include "common/standard_questions.h"
#include "inventory_update/inventory_functions.h"
#include "inventory_update/record_display.h"

#include <array>
#include <optional>
#include <string>

namespace vantro::inventory_update {
namespace {

constexpr std::array<const char*, 9> kMenuEntries{
    "F1. Unit Cost Figures",  "F2. Sales Price A",         "F3. Sales Price B",
    "F4. Sales Price C",      "F5. Sales Tax Rate",        "F6. Month End Reset MTD",
    "F7. Year End Reset YTD", "F8. Deppreciate Inventory", "F9. Return to Inventory Menu",
};

void startUp(InventoryRun& run) {
    run.frame.startUp();
    // The menu keys are set up for as many entries as the menu lists, nine.
    common::programMenuKeys(run.frame, static_cast<int>(kMenuEntries.size()));
}

void showMenu(InventoryRun& run) {
    platform::Screen& screen = run.frame.screen();
    screen.clear();
    common::writeAt(run.frame, 1, 3,
                    "I N V E N T O R Y  G L O B A L  S E A R C H  &  R E P L A C E");
    screen.endLine();
    screen.write(std::string(64, '_'));
    screen.endLine();
    screen.endLine();
    for (std::size_t i = 0; i < kMenuEntries.size(); ++i)
        common::writeAt(run.frame, 4 + static_cast<int>(i), 16, kMenuEntries[i]);
    clearFromRow(run, 15);
}

} // namespace

void runTriska(platform::Machine& machine) {
    InventoryRun run(machine);
    startUp(run);
    showMenu(run);
    // TRISKA's menu puts the field at column 27 of the message row.
    const std::optional<int> selection =
        common::askMenuSelection(run.frame, run.entry, 9, common::screenCode(16, 27));
    // With no selection the SOLVIK program is started.
    if (!selection) run.frame.startProgram(common::program::kSolvik);
    run.choice = *selection;

    openInventory(run);
    clearFromRow(run, 2);
    // Only the field replacements need a search value, a replacement and a range; the resets and
    // depreciation work on every record.
    if (run.choice < kMonthEndReset) askReplacement(run);
    // The labels are drawn once, before any function shows its first record.
    drawRecordLabels(run);
    switch (run.choice) {
    case kMonthEndReset:
    case kYearEndReset:
        resetPeriod(run, static_cast<MenuChoice>(run.choice));
    case kDepreciation:
        depreciateInventory(run);
    case kReturnToInventoryMenu:
        run.frame.startProgram(common::program::kSolvik);
    default: // 1 to 5, and Enter alone
        replaceFieldValue(run);
    }
}

} // namespace vantro::inventory_update
