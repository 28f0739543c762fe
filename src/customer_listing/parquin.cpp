/*
 * Runs the customer listing as one fixed sequence: the title screen, the output question, opening
 * the customer files, the selection question, the listing itself, and the hand-back to customer
 * maintenance. All steps share one ListingRun. Its printToPrinter and listOrder fields are set by
 * the questions and steer list().
 */
#include "customer_listing/parquin.h"

#include "customer_listing/listing_steps.h"

#include <string>

namespace vantro::customer_listing {
namespace {

void startUp(ListingRun& run) {
    run.frame.startUp();
    run.frame.screen().clear();
    run.pageNumber = 1;
    common::writeAt(run.frame, 1, 5, "P R I N T  C U S T O M E R  F I L E S");
    common::writeAt(run.frame, 2, 5, std::string(37, '_'));
}

void list(ListingRun& run) {
    common::writeAt(run.frame, 16, 1, "Sorting ...");
    run.frame.screen().write(common::Frame::kBlankLine);
    // Only when printing, the first page heading goes out before any customer line and the totals
    // after the last.
    if (run.printToPrinter) startListingPage(run);
    if (run.listOrder == ListOrder::Number) {
        listInNumberOrder(run);
    } else {
        listInNameOrder(run);
    }
    if (run.printToPrinter) printListingTotals(run);
    common::writeMessage(run.frame, 16, 1, "End of function. Press any key to continue...");
    run.frame.machine().keyboard.waitKey();
}

} // namespace

void runParquin(platform::Machine& machine) {
    ListingRun run(machine);
    startUp(run);
    askOutput(run);
    openCustomerFiles(run);
    askSelection(run);
    list(run);
    backToCustomerMaintenance(run);
}

} // namespace vantro::customer_listing
