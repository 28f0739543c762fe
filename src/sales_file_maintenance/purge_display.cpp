#include "sales_file_maintenance/sales_functions.h"
#include "sales_file_maintenance/sales_line.h"

#include "common/print_line.h"
#include "common/record_walk.h"
#include "common/screen_text.h"

namespace vantro::sales_file_maintenance {
namespace {

constexpr int kLastLinePosition = 832; // row 14: a page holds rows 4 to 14
constexpr int kFirstLinePosition = 192;

void showPageLine(SalesRun& run, std::int64_t currentRecord) {
    int& linePosition = run.salesFieldCodes[0];
    if (linePosition > kLastLinePosition) {
        run.frame.screen().locate(4, 1);
        common::clearToEndOfRow16(run.frame);
        linePosition = kFirstLinePosition;
    }
    showSalesLine(run);
    linePosition += kOneRowDown;
    run.frame.screen().locate(1, 59);
    common::PrintLine(run.frame.display())
        .mask("#####")
        .number(static_cast<int>(currentRecord))
        .end();
}

} // namespace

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
    walk.show = [&](std::int64_t n) { showPageLine(run, n); };
    walk.purge = [&](std::int64_t n) {
        records::purgeSalesItem(run.sale);
        writeSale(run, n);
    };
    walk.leave = [&] { backToMenu(run); };
    walk.nothingLeft = [&] { noSalesData(run); };
    common::walkRecords(run.frame, run.entry, walk);
    backToMenu(run);
}

} // namespace vantro::sales_file_maintenance
