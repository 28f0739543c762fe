#include "common/screen_text.h"
#include "customer_inquiry/inquiry_functions.h"
#include "records/key_index.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace vantro::customer_inquiry {
namespace {

void notFound(InquiryRun& run, const std::string& typed) {
    common::showMessage(run.frame, typed + " NOT FOUND !!!");
    common::briefPause(run.frame);
}

// A customer number can only be a whole number from 1 to the file's count that fits
// the record's 2-byte number field.
bool fitsCustomerNumber(const InquiryRun& run, double value) {
    const double highest =
        std::min<double>(static_cast<double>(run.customerCount),
                         static_cast<double>(std::numeric_limits<std::int16_t>::max()));
    return value >= 1 && value <= highest && value == std::floor(value);
}

// The customer by a part of the name, through the key index; the first letter picks the
// chain in either case. False when the operator goes back to the number, or the name
// was not found.
bool findByName(InquiryRun& run) {
    common::FieldEntry& entry = run.entry;
    entry.ask(run.frame, {.fieldLength = 25,
                          .promptText = "Customer Name",
                          .promptPosition = common::screenCode(4, 1),
                          .fieldPosition = common::screenCode(4, 19),
                          .lowestCharacter = 32,
                          .highestCharacter = 122});
    const std::string typed = entry.entryText;
    if (entry.escaped() || typed.empty()) return false;
    if (auto match = records::findKey(run.frame, kKeyIndexSlot, kCustomerSlot,
                                      records::customerNameSection, typed)) {
        records::CustomerRecord found = records::decodeCustomerRecord(match->record);
        // A stale slot of the index may point at a deleted or moved customer.
        if (records::isInUse(found, match->recordNumber)) {
            run.customer = std::move(found);
            return true;
        }
    }
    notFound(run, typed);
    return false;
}

} // namespace

void findCustomer(InquiryRun& run) {
    common::FieldEntry& entry = run.entry;
    for (;;) {
        common::clearToEndOfRow16(run.frame);
        entry.ask(run.frame, {.fieldLength = 5,
                              .promptText = "Customer #",
                              .promptPosition = common::screenCode(3, 1),
                              .fieldPosition = common::screenCode(3, 18),
                              .lowestCharacter = '0',
                              .highestCharacter = 'R'});
        if (entry.escaped()) restartInquiry(run);
        if (entry.entryText.empty()) {
            if (findByName(run)) return;
            continue;
        }
        if (!fitsCustomerNumber(run, entry.entryValue)) continue;
        const auto n = static_cast<std::int64_t>(entry.entryValue);
        if (auto found = records::findCustomerByNumber(run.frame, kCustomerSlot, n)) {
            run.customer = std::move(*found);
            return;
        }
        notFound(run, entry.entryText);
    }
}

} // namespace vantro::customer_inquiry
