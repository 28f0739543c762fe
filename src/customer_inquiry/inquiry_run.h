#pragma once

#include "common/calendar.h"
#include "common/field_entry.h"
#include "common/frame.h"
#include "records/customer_record.h"

#include <cstdint>
#include <string>

namespace vantro::customer_inquiry {

// File slots of the program (the control record has the frame's own slot).
inline constexpr int kJournalSlot = 1;
inline constexpr int kCustomerSlot = 2;
inline constexpr int kKeyIndexSlot = 3;

inline constexpr const char* kBalanceMask = "$$#,###.##";
inline constexpr const char* kTransactionLineMask =
    "\\ \\ ## \\                              \\ ####.## ####.## #####.##";
inline constexpr const char* kOverdueLineMask =
    "####  \\                                    \\ \\      \\ $$#,###.##";

// The values of one run of the program. The program starts itself again after each
// list, so nothing here outlives one.
struct InquiryRun {
    explicit InquiryRun(platform::Machine& machine);

    common::Frame frame;
    common::FieldEntry entry;
    common::DaysInMonth daysInMonth{};

    int journalCount = 0;
    std::int64_t customerCount = 0;
    // Lists go to the printer as well as to the screen.
    bool outputToPrinter = false;
    // The customer record buffer: the customer chosen, or the one last read.
    records::CustomerRecord customer;
};

// Opens the customer file, the journal and the key index; an empty customer file
// hands over to the customer maintenance program.
void openInquiryFiles(InquiryRun& run);

// Asks whether the list goes to the printer too, and prepares the printer for it.
void askOutputChoice(InquiryRun& run);

// The telephone as lists show it: its first three characters, "-", its last four.
std::string telephoneText(const records::CustomerRecord& customer);

// Starts the program again, which shows a fresh menu.
[[noreturn]] void restartInquiry(InquiryRun& run);
// The end of a list: the files closed, a key, then a fresh menu.
[[noreturn]] void endOfList(InquiryRun& run);

} // namespace vantro::customer_inquiry
