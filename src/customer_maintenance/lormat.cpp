/*
 * Runs the customer maintenance menu. It opens the files and starts with adding when the customer
 * file is empty. It then loops, showing the menu and running the chosen function, until a
 * hand-over to another program ends it. The outcome of the last function, kept in run.report,
 * appears once under the menu.
 */
#include "customer_maintenance/lormat.h"

#include "customer_maintenance/maintenance_functions.h"

#include "common/program_table.h"
#include "common/screen_text.h"
#include "common/standard_questions.h"

#include <array>
#include <optional>

namespace vantro::customer_maintenance {
namespace {

constexpr std::array<const char*, 7> kMenuEntries{
    "F1. Add a Customer",
    "F2. Change a Customer",
    "F3. Delete a Customer",
    "F4. Customer Transaction Inquiry",
    "F5. Customer File Listing",
    "F6. Billing",
    "F7. Return to VANTRO Menu",
};
constexpr int kMenuRow = 4;
constexpr int kMenuColumn = 16;
constexpr int kReportRow = 13;

void showMenu(MaintenanceRun& run) {
    showFunctionTitle(run, "");
    for (std::size_t i = 0; i < kMenuEntries.size(); ++i)
        common::writeAt(run.frame, kMenuRow + static_cast<int>(i), kMenuColumn, kMenuEntries[i]);
    common::writeAt(run.frame, kReportRow, kMenuColumn, run.report);
    // Cleared after showing, so each outcome appears on one menu only.
    run.report.clear();
}

} // namespace

void runLormat(platform::Machine& machine) {
    MaintenanceRun run(machine);
    run.frame.startUp();
    common::programMenuKeys(run.frame, static_cast<int>(kMenuEntries.size()));
    openMaintenanceFiles(run);
    // A store without customers can do nothing else first.
    if (run.customerCount == 0) addCustomer(run);
    for (;;) {
        showMenu(run);
        const std::optional<int> selection = common::askMenuSelection(
            run.frame, run.entry, static_cast<int>(kMenuEntries.size()));
        // An absent selection counts as 7 and hands over to kObrin.
        switch (selection.value_or(7)) {
        case 2:
            changeCustomer(run);
            break;
        case 3:
            deleteCustomer(run);
            break;
        // handOver never returns, so these cases need no break.
        case 4:
            handOver(run, common::program::kDunvel);
        case 5:
            handOver(run, common::program::kParquin);
        case 6:
            handOver(run, common::program::kWendra);
        case 7:
            handOver(run, common::program::kObrin);
        default: // 1, or Enter alone
            addCustomer(run);
        }
    }
}

} // namespace vantro::customer_maintenance
