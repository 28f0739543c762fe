/*
 * Holds run-wide helpers of sales file maintenance. They open the sales, customer, inventory and
 * key-index files, taking each data file's drive from the control record. They also leave for the
 * menu and write or append sales records. appendSale rereads the control record, writes the new
 * record past the current count, and only then raises the count. A failed write therefore leaves
 * the stored count unchanged.
 */
#include "sales_file_maintenance/sales_run.h"

#include "common/frame_variant.h"
#include "common/program_table.h"
#include "common/screen_text.h"
#include "records/control_record.h"
#include "records/key_index.h"

#include <algorithm>
#include <limits>

namespace vantro::sales_file_maintenance {
namespace {

// The count is a 2-byte integer: the sales file ends at record 32767.
constexpr int kMaxSales = std::numeric_limits<std::int16_t>::max();

std::string onDrive(char drive, const char* name) {
    return std::string(1, drive) + ":" + name;
}

} // namespace

SalesRun::SalesRun(platform::Machine& machine) : frame(machine, common::salesFileVariant()) {}

void backToMenu(SalesRun& run) {
    run.frame.closeAll();
    run.frame.startProgram(common::program::kMelvor);
}

void noSalesData(SalesRun& run) {
    run.frame.closeAll();
    common::showMessage(run.frame, "NO SALES DATA IN SYSTEM !!!");
    common::briefPause(run.frame);
    backToMenu(run);
}

void openSalesFile(SalesRun& run) {
    common::Frame& frame = run.frame;
    // Rereads the control record so the drive letters and the sales count are current.
    frame.readControlRecord();
    frame.openRandom(kSalesSlot, onDrive(frame.control().salesItemDrive, "SUBINV.DAT"),
                     static_cast<int>(records::kSalesItemRecordLength));
    // A damaged count below 0 counts as an empty file.
    run.salesRecordCount = std::max<int>(frame.control().salesRecordCount, 0);
}

void openLookupFiles(SalesRun& run) {
    common::Frame& frame = run.frame;
    frame.openRandom(kCustomerSlot, onDrive(frame.control().customerDrive, "CUSTFILE.DAT"),
                     static_cast<int>(records::kCustomerRecordLength));
    // The lookup files' record counts come from their file lengths, not from the control record.
    run.customerCount = records::customerCount(frame.fileLength(kCustomerSlot));
    frame.openRandom(kInventorySlot, onDrive(frame.control().inventoryDrive, "INVENTRY.DAT"),
                     static_cast<int>(records::kInventoryRecordLength));
    run.inventoryCount = records::inventoryCount(frame.fileLength(kInventorySlot));
    frame.openRandom(kKeyIndexSlot, "FILEKEYS.DAT", static_cast<int>(records::kKeyBlockLength));
}

bool writeSale(SalesRun& run, std::int64_t n) {
    const auto bytes = records::encodeSalesItemRecord(run.sale);
    // A failed write is reported through the frame's attempt handler rather than thrown out of
    // this function.
    if (run.frame.attempt(
            [&] { return run.frame.machine().disk.writeRecord(kSalesSlot, n, bytes); }))
        return true;
    // Leave the handler's message up long enough to be read.
    common::briefPause(run.frame);
    return false;
}

std::int64_t appendSale(SalesRun& run) {
    common::Frame& frame = run.frame;
    frame.readControlRecord();
    records::ControlRecord control = frame.control();
    // A negative stored count reads as 0. At 32767 no higher 2-byte record number is left, so
    // nothing is written.
    const int count = std::max<int>(control.salesRecordCount, 0);
    if (count >= kMaxSales) {
        common::showMessage(frame, "SALES FILE FULL !!!");
        common::briefPause(frame);
        return 0;
    }
    // For example, a count of 41 puts the new sale in record 42.
    const int n = count + 1;
    if (!writeSale(run, n)) return 0;
    control.salesRecordCount = static_cast<std::int16_t>(n);
    // Reached only after the record write succeeded; a failed write returned 0 above with the
    // control record untouched.
    frame.writeControlRecord(control);
    run.salesRecordCount = n;
    return n;
}

} // namespace vantro::sales_file_maintenance
