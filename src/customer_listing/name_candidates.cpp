#include "customer_listing/listing_steps.h"

#include "records/key_index.h"

#include <algorithm>

namespace vantro::customer_listing {

std::vector<Candidate> sortedCandidates(ListingRun& run, int letterIndex) {
    const std::vector<std::int16_t> slots =
        records::listKeys(run.frame, kKeyIndexSlot, records::customerNameSection, letterIndex);
    std::vector<Candidate> candidates;
    candidates.reserve(slots.size());
    for (const std::int16_t number : slots) {
        Candidate& c = candidates.emplace_back();
        c.customerNumber = number;
        if (number >= 1) c.name = readCustomer(run, number).name;
    }
    sortByName(candidates);
    return candidates;
}

// A stable sort on the whole stored name, byte by byte (std::string compares its
// characters as unsigned): the order an exchange sort of neighbours gives, in
// n log n steps rather than n squared.
void sortByName(std::vector<Candidate>& candidates) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.name < b.name; });
}

} // namespace vantro::customer_listing
