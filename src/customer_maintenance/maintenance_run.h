#pragma once

#include "common/field_entry.h"
#include "common/frame.h"
#include "records/customer_record.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vantro::customer_maintenance {

// File slots of the program (the control record has the frame's own slot).
inline constexpr int kCustomerSlot = 1;
inline constexpr int kKeyIndexSlot = 2;
inline constexpr int kSalesSlot = 3;

// The customer file holds at most as many customers as a 2-byte number counts.
inline constexpr std::int64_t kMostCustomers = records::kLastRecordNumber;

// Rows of the screen: the title, the form (labels at column 1, values from column 18),
// the message row.
inline constexpr int kTitleRow = 1;
inline constexpr int kFunctionColumn = 50;
inline constexpr int kNumberRow = 3;
inline constexpr int kBalanceRow = 14;
inline constexpr int kHintRow = 15;
inline constexpr int kMessageRow = 16;
inline constexpr int kValueColumn = 18;

inline constexpr const char* kCustomerNumberMask = "#####";
inline constexpr const char* kBalanceMask = "$$#,###.##";

// The values of one run of the program: the files stay open from the start to the
// hand-over, and the form's record buffer.
struct MaintenanceRun {
    explicit MaintenanceRun(platform::Machine& machine);

    common::Frame frame;
    common::FieldEntry entry;
    std::int64_t customerCount = 0;
    // The customer on the form, and its record number (0 for a new one).
    records::CustomerRecord customer;
    std::int64_t customerNumber = 0;
    // The last function's outcome, which the menu shows once.
    std::string report;
};

// Opens the customer file, the key index and the sales file.
void openMaintenanceFiles(MaintenanceRun& run);
// The customer count from the file's length, taken again before every change.
std::int64_t countCustomers(MaintenanceRun& run);

// Closes every file and starts the program (the menus around this one).
[[noreturn]] void handOver(MaintenanceRun& run, const std::string& program);

// The title with the function's name beside it, the rest of the screen cleared.
void showFunctionTitle(MaintenanceRun& run, std::string_view function);
// A function's outcome: on row 16, left up long enough to be read, and on the menu.
void showBriefMessage(MaintenanceRun& run, std::string_view text);

using common::screenCode;

} // namespace vantro::customer_maintenance
