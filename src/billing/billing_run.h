#pragma once

#include "common/calendar.h"
#include "common/field_entry.h"
#include "common/frame.h"

#include <cstdint>

namespace vantro::billing {

// File slots of the program (the control record has the frame's own slot).
inline constexpr int kJournalSlot = 1;
inline constexpr int kCustomerSlot = 2;

// The values of one run: the answers, the files' sizes and what was printed.
struct BillingRun {
    explicit BillingRun(platform::Machine& machine);

    common::Frame frame;
    common::FieldEntry entry;
    common::DateParts today;

    std::int64_t customerCount = 0;
    int journalCount = 0;

    int firstCustomer = 1;
    int lastCustomer = 0;
    bool owingOnly = true;
    common::DateParts statementDate;

    int statementsPrinted = 0;
    double totalBalance = 0;
};


// Opens the customer file; an empty one hands over to the customer maintenance.
void openCustomerFile(BillingRun& run);

// Starts the main menu.
[[noreturn]] void leaveBilling(BillingRun& run);

} // namespace vantro::billing
