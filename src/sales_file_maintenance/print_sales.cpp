#include "sales_file_maintenance/sales_functions.h"
#include "sales_file_maintenance/sales_line.h"

#include "common/print_line.h"
#include "common/printer_output.h"
#include "common/screen_text.h"

namespace vantro::sales_file_maintenance {
namespace {

constexpr int kLinesPerPage = 58;

struct Report {
    int pageNumber = 1;
    int linesOnPage = 0;
};

void printPageHeading(SalesRun& run, const Report& report) {
    common::OutputDevice& printer = run.frame.printer();
    common::PrintLine(printer).tab(29).text("SALES  REPORT").end();
    common::PrintLine(printer).text("Page").number(report.pageNumber).end();
    common::PrintLine(printer).end();
    common::PrintLine(printer)
        .text("SOLD  DATE ITEM #   SALES  STATUS  PRICE CUSTOMER #  EXPIRY DATE")
        .end();
    common::PrintLine(printer).text(std::string(64, '-')).end();
}

// One sales line on the printer (when the printer check lets it) and on the screen,
// where the lines scroll by; a full page starts the next one. While the printer is
// unusable no page is started, and the count goes on past a page.
void listSale(SalesRun& run, Report& report) {
    writeSalesLine(run, run.frame.printer());
    writeSalesLine(run, run.frame.display());
    if (++report.linesOnPage != kLinesPerPage) return;
    if (!common::printFormFeedLine(run.frame)) return;
    ++report.pageNumber;
    report.linesOnPage = 0;
    printPageHeading(run, report);
}

} // namespace

void printSales(SalesRun& run) {
    run.salesMode = kPrint;
    Report report;
    common::writeAt(run.frame, 1, 31, "P R I N T");
    run.frame.screen().locate(4, 1);
    common::clearToEndOfRow16(run.frame);

    common::printLetterhead(run.frame);
    printPageHeading(run, report);
    run.frame.screen().locate(4, 1);
    for (std::int64_t r = 1; r <= run.salesRecordCount; ++r) {
        run.sale = records::readSalesItemRecord(run.frame, kSalesSlot, r);
        unpackSale(run);
        if (records::isPurged(run.sale)) continue;
        listSale(run, report);
    }
    common::printFormFeedLine(run.frame);
    backToMenu(run);
}

} // namespace vantro::sales_file_maintenance
