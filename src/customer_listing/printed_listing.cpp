/*
 * Prints the customer listing on the printer: a page heading, one line per customer with a page
 * break every 52 lines, and a totals line at the end. Page and line counts live in the shared
 * ListingRun (pageNumber, linesOnPage). The 132-column body is printed in condensed print, and
 * normal print is restored after the totals.
 */
#include "customer_listing/listing_steps.h"

#include "common/print_line.h"
#include "common/printer_output.h"

#include <string>

namespace vantro::customer_listing {
namespace {

// Customer lines per page; heading lines are not counted in linesOnPage.
constexpr int kLinesPerPage = 52;
constexpr int kTotalColumn = 111;
constexpr const char* kColumnHeading =
    "ACCOUNT # CUSTOMER NAME                            ADDRESS                   CITY & PROV. "
    "       P.CODE  PHONE     TAX #    $BALANCE";

// Back to normal print (or on to condensed print) for the lines that follow.
void leadNextLine(ListingRun& run, std::int16_t code) {
    // Each code goes out preceded by the control record's printer lead-in.
    const records::ControlRecord& control = run.frame.control();
    run.frame.printer().write(common::controlCode(control.printerLeadIn) +
                              common::controlCode(code));
}


} // namespace

void startListingPage(ListingRun& run) {
    // Code 30 moves the cursor up; the form is drawn at its own rows anyway.
    common::writeMessage(run.frame, 16, 1, "Printing ...");
    run.frame.screen().write("\x1e");
    common::OutputDevice& printer = run.frame.printer();
    // The letterhead prints in normal print; the heading and customer lines after it print in
    // condensed print.
    leadNextLine(run, run.frame.control().condensedOff);
    common::printLetterhead(run.frame);
    leadNextLine(run, run.frame.control().condensedOn);
    common::PrintLine(printer).tab(56).text("CUSTOMER ACCOUNT LISTING").end();
    common::PrintLine(printer).tab(60).text("PAGE ").number(run.pageNumber).end();
    common::PrintLine(printer).end();
    common::PrintLine(printer).text(kColumnHeading).end();
    common::PrintLine(printer).text(std::string(132, '-')).end();
}

void printCustomerLine(ListingRun& run) {
    const records::CustomerRecord& c = run.customer;
    // The postal code is printed as its first three and last three characters with a space
    // between, e.g. A1B2C3 becomes A1B 2C3.
    const std::string& postal = c.postalCode;
    common::PrintLine(run.frame.printer())
        .mask(kCustomerLineMask)
        .number(c.customerNumber)
        .text(c.name)
        .text(c.boxOrStreet)
        .text(c.cityProv)
        .text(postal.substr(0, 3) + " " + postal.substr(postal.size() - 3))
        .text(c.telephone)
        .number(c.taxNumber)
        .number(c.taxNumberPart2)
        .number(c.balance)
        .end();
    ++run.linesOnPage;
    // When a form feed is refused, linesOnPage is not reset, so it passes 52 and this equality
    // never holds again.
    if (run.linesOnPage != kLinesPerPage) return;
    // A page the printer check stopped stays open: no more page breaks this listing.
    if (!common::printFormFeedLine(run.frame)) return;
    // The page number is raised before startListingPage prints it.
    ++run.pageNumber;
    run.linesOnPage = 0;
    startListingPage(run);
}

void printListingTotals(ListingRun& run) {
    common::OutputDevice& printer = run.frame.printer();
    common::PrintLine(printer).end();
    common::PrintLine(printer)
        .text("Total")
        .number(run.totalCount)
        .tab(kTotalColumn)
        .mask(kTotalBalanceMask)
        .number(run.totalBalance)
        .end();
    common::printFormFeedLine(run.frame);
    const records::ControlRecord& control = run.frame.control();
    // Leaves the printer in normal print once the listing is done.
    common::sendCodes(run.frame, common::controlCode(control.printerLeadIn) +
                                     common::controlCode(control.condensedOff));
}

} // namespace vantro::customer_listing
