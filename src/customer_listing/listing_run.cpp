#include "customer_listing/listing_run.h"

#include "common/frame_variant.h"
#include "common/program_table.h"

namespace vantro::customer_listing {

ListingRun::ListingRun(platform::Machine& machine)
    : frame(machine, common::customerListingVariant()) {}

std::string filledPrompt(std::string_view text) {
    std::string line(text);
    if (line.size() < 64) line.resize(64, ' ');
    return line;
}

char askField(ListingRun& run, std::string prompt, int promptPosition, int fieldPosition,
              char lowest, char highest, char lead, int fieldLength) {
    common::FieldEntry& entry = run.entry;
    entry.fieldLength = fieldLength;
    entry.promptText = std::move(prompt);
    entry.promptPosition = promptPosition;
    entry.fieldPosition = fieldPosition;
    entry.lowestCharacter = lowest;
    entry.highestCharacter = highest;
    entry.leadCharacter = lead;
    entry.enterField(run.frame);
    return entry.entryText.empty() ? lead : entry.entryText[0];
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
    run.frame.startProgram(common::program::kLormat);
}

} // namespace vantro::customer_listing
