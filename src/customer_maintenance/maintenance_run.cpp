/*
 * Provides the shared steps of the maintenance program: building its frame, opening its three
 * files, recounting customers, the screen title, brief outcome messages and the hand-over to
 * another program.
 */
#include "customer_maintenance/maintenance_run.h"

#include "common/screen_text.h"
#include "records/key_index.h"
#include "records/sales_item_record.h"

#include <string>

namespace vantro::customer_maintenance {
namespace {

constexpr const char* kTitle = "C U S T O M E R   M A I N T E N A N C E";
constexpr int kTitleColumn = 5;

} // namespace

MaintenanceRun::MaintenanceRun(platform::Machine& machine)
    : frame(machine, common::customerMaintenanceVariant()) {}

void openMaintenanceFiles(MaintenanceRun& run) {
    common::Frame& frame = run.frame;
    const records::ControlRecord& control = frame.control();
    // The customer and sales files open on the drives named in the control record, e.g. drive B
    // gives B:CUSTFILE.DAT; the key index has no drive prefix.
    frame.openRandom(kCustomerSlot, std::string(1, control.customerDrive) + ":CUSTFILE.DAT",
                     static_cast<int>(records::kCustomerRecordLength));
    frame.openRandom(kKeyIndexSlot, "FILEKEYS.DAT",
                     static_cast<int>(records::kKeyBlockLength));
    frame.openRandom(kSalesSlot, std::string(1, control.salesItemDrive) + ":SUBINV.DAT",
                     static_cast<int>(records::kSalesItemRecordLength));
    countCustomers(run);
}

std::int64_t countCustomers(MaintenanceRun& run) {
    // The count is derived from the file's length and kept in run.customerCount.
    run.customerCount = records::customerCount(run.frame.fileLength(kCustomerSlot));
    return run.customerCount;
}

void handOver(MaintenanceRun& run, const std::string& program) {
    run.frame.closeAll();
    run.frame.startProgram(program);
}

void showFunctionTitle(MaintenanceRun& run, std::string_view function) {
    platform::Screen& screen = run.frame.screen();
    screen.clear();
    common::writeAt(run.frame, kTitleRow, kTitleColumn, kTitle);
    common::writeAt(run.frame, kTitleRow, kFunctionColumn, function);
    common::writeAt(run.frame, kTitleRow + 1, 1, std::string(64, '_'));
}

void showBriefMessage(MaintenanceRun& run, std::string_view text) {
    common::showMessage(run.frame, text);
    common::briefPause(run.frame);
    // Kept so the menu can show the outcome after the pause.
    run.report = text;
}

} // namespace vantro::customer_maintenance
