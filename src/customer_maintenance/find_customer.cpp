/*
 * Finds a customer for the change and delete functions. The operator types a number, or Enter
 * alone and then a name. The number path reads the record by number; the name path searches the
 * name index for a record still in use. On success, the record and its number are left in
 * run.customer and run.customerNumber. On failure, a message is shown and the number is asked
 * again.
 */
#include "customer_maintenance/maintenance_functions.h"

#include "common/screen_text.h"
#include "records/text_search.h"

#include <cmath>
#include <string>

namespace vantro::customer_maintenance {
namespace {

constexpr int kNumberLength = 5;
constexpr int kNameRow = 4;
constexpr int kNameLength = 40;

void notFound(MaintenanceRun& run, const std::string& typed) {
    showBriefMessage(run, typed + " NOT FOUND !!!");
}

// Given to the name search so that only records still in use can match.
bool inUse(std::int64_t n, std::span<const std::uint8_t> record) {
    return records::isInUse(records::decodeCustomerRecord(record), n);
}

// The customer whose name is the text, or else the first that contains it, capitals
// or not. False when the operator goes back to the number or nothing was found.
bool findByName(MaintenanceRun& run) {
    run.entry.ask(run.frame, {.fieldLength = kNameLength,
                              .promptText = "Customer Name",
                              .promptPosition = screenCode(kNameRow, 1),
                              .fieldPosition = screenCode(kNameRow, kValueColumn),
                              .lowestCharacter = ' ',
                              .highestCharacter = '~'});
    const std::string typed = run.entry.entryText;
    // Escape or an empty name goes back to the number question.
    if (run.entry.escaped() || typed.empty()) return false;
    auto match = records::searchKeyText(run.frame, kKeyIndexSlot, kCustomerSlot,
                                        records::customerNameSection, typed, inUse);
    if (!match) {
        notFound(run, typed);
        return false;
    }
    run.customer = records::decodeCustomerRecord(match->record);
    run.customerNumber = match->recordNumber;
    return true;
}

} // namespace

bool findCustomer(MaintenanceRun& run) {
    for (;;) {
        // Clears the name prompt left by an earlier name search.
        common::writeAt(run.frame, kNameRow, 1, common::Frame::kBlankLine);
        run.entry.ask(run.frame, {.fieldLength = kNumberLength,
                                  .promptText = "Customer #",
                                  .promptPosition = screenCode(kNumberRow, 1),
                                  .fieldPosition = screenCode(kNumberRow, kValueColumn),
                                  .lowestCharacter = '0',
                                  .highestCharacter = '9'});
        if (run.entry.escaped()) return false;
        if (run.entry.entryText.empty()) {
            // A failed name search loops back to the number instead of leaving.
            if (findByName(run)) return true;
            continue;
        }
        const std::string typed = run.entry.entryText;
        const std::int64_t n = static_cast<std::int64_t>(run.entry.entryValue);
        // Refused without reading when outside the file, after reading when deleted.
        if (auto found = records::findCustomerByNumber(run.frame, kCustomerSlot, n)) {
            run.customer = std::move(*found);
            run.customerNumber = n;
            return true;
        }
        // After a not-found message the number is asked again; the loop ends only on Escape or a
        // found customer.
        notFound(run, typed);
    }
}

} // namespace vantro::customer_maintenance
