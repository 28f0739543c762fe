#include "customer_listing/listing_steps.h"

#include <string>

namespace vantro::customer_listing {
namespace {

// The paging question; Escape and "Q" end the program at once.
Paging askPaging(ListingRun& run) {
    const char answer =
        askLetter(run, {.promptText = filledPrompt("(N)ext, (P)revious, (S)kip or (Q)uit ?"),
                        .promptPosition = common::screenCode(16, 1),
                        .fieldPosition = common::screenCode(16, 39),
                        .lowestCharacter = 'N',
                        .highestCharacter = 'S',
                        .leadCharacter = 'N'});
    common::writeAt(run.frame, 16, 1, common::Frame::kBlankLine);
    if (run.entry.escaped() || answer == 'Q') backToCustomerMaintenance(run);
    if (answer == 'S') run.skipPrompts = true;
    return answer == 'P' ? Paging::Previous : Paging::Next;
}

} // namespace

Paging listCustomer(ListingRun& run) {
    showCustomerForm(run);
    if (run.printToPrinter) printCustomerLine(run);
    run.totalBalance += run.customer.balance;
    ++run.totalCount;
    if (run.printToPrinter || run.skipPrompts) return Paging::Next;
    return askPaging(run);
}

// The totals then hold the customers before the one shown next, which adds itself
// again: a customer shown a second time is counted once.
void stepBack(ListingRun& run, const records::CustomerRecord* previous) {
    --run.totalCount;
    run.totalBalance -= run.customer.balance;
    if (!previous) return;
    --run.totalCount;
    run.totalBalance -= previous->balance;
}

} // namespace vantro::customer_listing
