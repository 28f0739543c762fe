/*
 * Prints the depreciation report: a heading built from printer codes and the control record's
 * store name and address lines plus the date, one detail line per item, and a totals line. The
 * heading sets the printer width to 132 and turns condensed print on for the body. The totals line
 * is followed by a form feed, with condensed print turned off again.
 */
#include "inventory_update/depreciation_report.h"

#include "common/print_line.h"
#include "common/printer_output.h"
#include "records/control_record.h"

#include <string>

namespace vantro::inventory_update {
namespace {

constexpr int kReportWidth = 132;
constexpr int kLinesPerPage = 53;
constexpr const char* kTotalMask = "$#,###,###.##";
constexpr const char* kColumnHeading = "STOCK/ITEM #        DESCRIPTION                  COST "
                                       "ONHAND VALUE    COST ONHAND VALUE";

// A control record code sent after the printer's lead-in.
std::string leadIn(const records::ControlRecord& control, std::int16_t code) {
    // The printer's lead-in code comes first, then the given code, each converted by controlCode.
    return records::controlCode(control.printerLeadIn) + records::controlCode(code);
}

} // namespace

void printDepreciationHeading(InventoryRun& run, const DepreciationReport& report) {
    common::Frame& frame = run.frame;
    const records::ControlRecord& control = frame.control();
    common::OutputDevice& printer = frame.printer();
    frame.machine().printer.setWidth(kReportWidth);

    // The codes count as columns of the line they start.
    common::PrintLine(printer)
        .text(leadIn(control, control.condensedOff) + leadIn(control, control.enlargedOn))
        .tab(13)
        .text(" ")
        .text(records::decodeStoreName(control))
        .end();
    // Enlarged print is on only for the store-name line.
    common::PrintLine(printer).text(leadIn(control, control.enlargedOff)).end();
    common::PrintLine(printer).text("Page").number(report.pageNumber).end();
    common::PrintLine(printer)
        .tab(28)
        .text(control.addressLine1)
        .tab(70)
        .text(frame.machine().clock.dateText())
        .end();
    common::PrintLine(printer).tab(33).text(control.addressLine2).end();
    common::PrintLine(printer).tab(30).text(control.addressLine3).end();
    common::PrintLine(printer)
        .text(leadIn(control, control.condensedOn))
        .tab(51)
        .text("INVENTORY DEPPRECIATION REPORT")
        .end();
    common::PrintLine(printer).text(" ").end();
    common::PrintLine(printer).text(kColumnHeading).end();
    common::PrintLine(printer).text(std::string(87, '-')).end();
}

void printDepreciationLine(InventoryRun& run, DepreciationReport& report, std::int64_t recordNumber,
                           float oldCost) {
    const records::InventoryRecord& item = run.item;
    // The high quantity serves as the units on hand both before and after; each value is that
    // count times the cost.
    const auto quantity = static_cast<float>(item.highQuantity);
    common::PrintLine(run.frame.printer())
        .mask(report.detailMask)
        .text(item.itemNumber)
        .number(static_cast<int>(recordNumber))
        .text(item.description)
        .number(oldCost)
        .number(static_cast<int>(item.highQuantity))
        .number(quantity * oldCost)
        .number(item.unitCost)
        .number(static_cast<int>(item.highQuantity))
        .number(quantity * item.unitCost)
        .end();
    // Only old values are summed; the new total is derived from this one.
    report.oldValueTotal += static_cast<double>(quantity * oldCost);
    // The count rises before the test, so the 53rd line on a page turns it: a form feed and a
    // fresh heading with the next page number.
    if (++report.linesOnPage < kLinesPerPage) return;
    report.linesOnPage = 0;
    ++report.pageNumber;
    common::sendFormFeed(run.frame);
    printDepreciationHeading(run, report);
}

void printDepreciationTotals(InventoryRun& run, const DepreciationReport& report) {
    common::Frame& frame = run.frame;
    // Widened to double so the new total is computed in double.
    const double fraction = report.reductionFraction;
    common::PrintLine(frame.printer()).end();
    common::PrintLine(frame.printer())
        .text("DEPPRECIATED BY %")
        .number(report.reductionFraction * 100.0f)
        .tab(54)
        .mask(kTotalMask)
        .number(report.oldValueTotal)
        .tab(75)
        .number(report.oldValueTotal - fraction * report.oldValueTotal)
        .end();
    common::sendFormFeed(frame);
    common::PrintLine(frame.printer()).end();
    common::sendCodes(frame, leadIn(frame.control(), frame.control().condensedOff));
}

} // namespace vantro::inventory_update
