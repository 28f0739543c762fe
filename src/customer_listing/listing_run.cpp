/*
 * Holds the helpers shared by the listing steps: the run's frame set up for this program, padded
 * prompts, single-letter answers, reading customer records, the tax filter and leaving for
 * customer maintenance.
 */
#include "customer_listing/listing_run.h"

#include "common/frame_variant.h"
#include "common/program_table.h"

namespace vantro::customer_listing {

ListingRun::ListingRun(platform::Machine& machine)
    : frame(machine, common::customerListingVariant()) {}

std::string filledPrompt(std::string_view text) {
    std::string line(text);
    // A prompt of 64 characters or more is kept whole, not cut.
    if (line.size() < 64) line.resize(64, ' ');
    return line;
}

char askLetter(ListingRun& run, common::FieldEntry question) {
    common::FieldEntry& entry = run.entry;
    entry.ask(run.frame, std::move(question));
    // Enter alone leaves the entry text empty and yields the lead character. For example, the
    // paging question then gives 'N'.
    return entry.entryText.empty() ? static_cast<char>(entry.leadCharacter) : entry.entryText[0];
}

records::CustomerRecord readCustomer(ListingRun& run, std::int64_t n) {
    return records::readCustomerRecord(run.frame, kCustomerSlot, n);
}

bool passesFilter(const ListingRun& run, const records::CustomerRecord& customer) {
    switch (run.taxFilter) {
    case TaxFilter::TaxableOnly:
        return customer.taxNumber <= 0;
    case TaxFilter::NotTaxableOnly:
        return customer.taxNumber != 0;
    case TaxFilter::All:
        break;
    }
    return true;
}

void backToCustomerMaintenance(ListingRun& run) {
    // Starting the other program ends this one; callers rely on this never returning.
    run.frame.startProgram(common::program::kLormat);
}

} // namespace vantro::customer_listing
