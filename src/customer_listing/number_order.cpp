#include "customer_listing/listing_steps.h"

namespace vantro::customer_listing {
namespace {

// Previous in number order: the nearest record in use before r, not before the start
// of the range, when it passes the filter; else r again.
std::int64_t stepBackFrom(ListingRun& run, std::int64_t r) {
    for (std::int64_t p = r - 1; p >= run.rangeStart; --p) {
        const records::CustomerRecord previous = readCustomer(run, p);
        if (!records::isInUse(previous, p)) continue;
        if (!passesFilter(run, previous)) break;
        stepBack(run, &previous);
        return p;
    }
    stepBack(run, nullptr);
    return r;
}

} // namespace

// Records that do not carry their own number (deleted, never written, beyond the end
// of the file) are not customers and are skipped.
void listInNumberOrder(ListingRun& run) {
    for (std::int64_t r = run.rangeStart; r <= run.rangeEnd;) {
        run.customer = readCustomer(run, r);
        if (!records::isInUse(run.customer, r) || !passesFilter(run, run.customer)) {
            ++r;
            continue;
        }
        if (listCustomer(run) == Paging::Next) {
            ++r;
            continue;
        }
        r = stepBackFrom(run, r);
    }
}

} // namespace vantro::customer_listing
