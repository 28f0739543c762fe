#include "sales_file_maintenance/sales_functions.h"
#include "sales_file_maintenance/sales_line.h"

#include "common/print_line.h"
#include "common/screen_text.h"
#include "common/standard_questions.h"

namespace vantro::sales_file_maintenance {
namespace {

constexpr int kLastLinePosition = 832; // row 14: a page holds rows 4 to 14
constexpr int kFirstLinePosition = 192;
constexpr int kAnswerColumn = 40;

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

    // Steps since a record was last shown: a whole round (the record numbers 1 to the
    // count, and the one above it that "P" can step onto) without one means every
    // record is purged, and there is nothing left to show.
    std::int64_t stepsWithoutRecord = 0;
    for (std::int64_t currentRecord = 0;; --currentRecord) {
        if (currentRecord < 1) currentRecord = run.salesRecordCount;
        // Records above the count are not part of the sales file, whatever the file holds.
        const bool inFile = currentRecord <= run.salesRecordCount;
        if (inFile) run.sale = records::readSalesItemRecord(run.frame, kSalesSlot, currentRecord);
        if (!inFile || records::isPurged(run.sale)) {
            if (++stepsWithoutRecord > run.salesRecordCount) noSalesData(run);
            continue;
        }
        stepsWithoutRecord = 0;
        unpackSale(run);
        showPageLine(run, currentRecord);

        switch (common::askPurgeDisplayAnswer(run.frame, run.entry)) {
        case 'P':
            currentRecord += 2;
            break;
        case 'Q':
            backToMenu(run);
        case 'D':
            records::purgeSalesItem(run.sale);
            common::showMessage(run.frame, "Purged...", kAnswerColumn);
            writeSale(run, currentRecord);
            break;
        default:
            break;
        }
    }
}

} // namespace vantro::sales_file_maintenance
