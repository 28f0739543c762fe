/*
 * Formats the sale buffer as one line through the sales line mask and writes it at the run's first
 * field code. Counts are cast to int, and the price goes in as a float. In add mode, showSalesLine
 * clears the screen once ten lines have been added. It then resets the field codes and the count
 * and draws the line again at the top.
 */
#include "sales_file_maintenance/sales_line.h"

namespace vantro::sales_file_maintenance {
namespace {

constexpr int kLinesPerScreen = 10;

int shown(std::int16_t value) {
    return static_cast<int>(value);
}

} // namespace

void unpackSale(SalesRun& run) {
    run.statusText = records::statusText(run.sale.status);
}

void writeSalesLine(SalesRun& run, common::OutputDevice& device) {
    const records::SalesItemRecord& s = run.sale;
    common::PrintLine(device)
        .mask(kSalesLineMask)
        .number(shown(s.soldMonth))
        .number(shown(s.soldDay))
        .number(shown(s.soldYear))
        .number(shown(s.itemRecordNumber))
        .text(run.statusText)
        .number(s.price)
        .number(shown(s.customerNumber))
        .number(shown(s.itemCount))
        .number(shown(s.expiryMonth))
        .number(shown(s.expiryDay))
        .number(shown(s.expiryYear))
        .end();
}

void showSalesLine(SalesRun& run) {
    common::locateCode(run.frame, run.salesFieldCodes[0]);
    writeSalesLine(run, run.frame.display());
    if (run.salesMode == kAdd && run.linesAdded == kLinesPerScreen) {
        run.salesFieldCodes = kSalesFieldCodes;
        run.linesAdded = 0;
        run.frame.screen().clear();
        // This call cannot repeat the clear, since linesAdded is now 0.
        showSalesLine(run);
    }
}

} // namespace vantro::sales_file_maintenance
