#include "customer_listing/listing_steps.h"

#include <algorithm>

namespace vantro::customer_listing {
namespace {

// One letter's customers in name order. Previous steps back to the entry before the
// current one when it has a customer that passes the filter, else shows the current
// one again; it never leaves the letter.
void listLetter(ListingRun& run, int letterIndex) {
    const std::vector<Candidate> candidates = sortedCandidates(run, letterIndex);
    for (std::size_t i = 0; i < candidates.size();) {
        if (candidates[i].customerNumber < 1) {
            ++i;
            continue;
        }
        // Listed whatever number it carries: one deleted since the index was built
        // shows as deleted.
        run.customer = readCustomer(run, candidates[i].customerNumber);
        if (!passesFilter(run, run.customer)) {
            ++i;
            continue;
        }
        if (listCustomer(run) == Paging::Next) {
            ++i;
            continue;
        }
        if (i > 0 && candidates[i - 1].customerNumber >= 1) {
            const records::CustomerRecord previous =
                readCustomer(run, candidates[i - 1].customerNumber);
            if (passesFilter(run, previous)) {
                stepBack(run, &previous);
                --i;
                continue;
            }
        }
        stepBack(run, nullptr);
    }
}

} // namespace

// Letters from the first to the last; a last letter before the first lists the first.
void listInNameOrder(ListingRun& run) {
    const std::int64_t lastLetter = std::max(run.rangeStart, run.rangeEnd);
    for (std::int64_t letter = run.rangeStart; letter <= lastLetter; ++letter)
        listLetter(run, static_cast<int>(letter - 'A' + 1));
}

} // namespace vantro::customer_listing
