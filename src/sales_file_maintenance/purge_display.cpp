/*
 * Sets the run to purge-display mode, writes the record-number heading and clears the rows below,
 * then hands the sales records to the shared record walk. The walk's callbacks read and unpack a
 * record and report whether it is not purged, show it at the screen code the walk gives, mark a
 * record purged and write it back, or leave for the menu.
 */
#include "sales_file_maintenance/sales_functions.h"
#include "sales_file_maintenance/sales_line.h"

#include "common/record_walk.h"
#include "common/screen_text.h"

namespace vantro::sales_file_maintenance {

void purgeDisplaySales(SalesRun& run) {
    run.salesMode = kPurgeDisplay;
    common::writeAt(run.frame, 1, 31, "R e c o r d # ->");
    run.frame.screen().locate(4, 1);
    common::clearToEndOfRow16(run.frame);

    common::RecordWalk walk;
    walk.count = run.salesRecordCount;
    walk.read = [&](std::int64_t n) {
        run.sale = records::readSalesItemRecord(run.frame, kSalesSlot, n);
        unpackSale(run);
        return !records::isPurged(run.sale);
    };
    walk.show = [&](int lineCode) {
        // The line goes where the first field of the sales line is.
        run.salesFieldCodes[0] = lineCode;
        showSalesLine(run);
    };
    walk.purge = [&](std::int64_t n) {
        records::purgeSalesItem(run.sale);
        writeSale(run, n);
    };
    walk.leave = [&] { backToMenu(run); };
    walk.nothingLeft = [&] { noSalesData(run); };
    common::walkRecords(run.frame, run.entry, walk);
    // backToMenu does not return, so the function also ends here when the walk comes back on its
    // own.
    backToMenu(run);
}

} // namespace vantro::sales_file_maintenance
