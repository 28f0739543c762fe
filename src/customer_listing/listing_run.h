#pragma once

#include "common/field_entry.h"
#include "common/frame.h"
#include "common/screen_text.h"
#include "records/customer_record.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vantro::customer_listing {

// File slots of the program (the control record has the frame's own slot).
inline constexpr int kCustomerSlot = 1;
inline constexpr int kKeyIndexSlot = 2;

// The printed customer line: number, name, box or street, city and province, postal
// code, telephone, the two parts of the tax number, balance; 132 columns.
inline constexpr const char* kCustomerLineMask =
    R"(####      \                                      \ \                       \ \                 \ \     \ \        \ ### ###  ####.##)";
inline constexpr const char* kCustomerNumberMask = "####";
inline constexpr const char* kTaxNumberMask = "#####";
inline constexpr const char* kFormBalanceMask = "####.##";
inline constexpr const char* kTotalBalanceMask = "$$###,###.##";

enum class TaxFilter { All, TaxableOnly, NotTaxableOnly };
enum class ListOrder { Number, Name };

// The values of one run of the program: the answers to its questions, the customer
// record buffer, the running totals and the printed page.
struct ListingRun {
    explicit ListingRun(platform::Machine& machine);

    common::Frame frame;
    common::FieldEntry entry;

    bool printToPrinter = false;
    TaxFilter taxFilter = TaxFilter::All;
    ListOrder listOrder = ListOrder::Number;
    // Number order: customer numbers; name order: codes of the initial letters.
    std::int64_t rangeStart = 0;
    std::int64_t rangeEnd = 0;
    bool skipPrompts = false;
    std::int64_t customerCount = 0;

    records::CustomerRecord customer;
    // Customers listed so far and the sum of their balances.
    int totalCount = 0;
    double totalBalance = 0;
    int pageNumber = 1;
    int linesOnPage = 0;
};

// A prompt filled with blanks to 64 characters.
std::string filledPrompt(std::string_view text);

// Asks `question` (the answer stays in run.entry); returns the answer's first
// character, the lead character for Enter alone.
char askLetter(ListingRun& run, common::FieldEntry question);

// Customer n of the customer file into the record buffer (zeros beyond the end).
records::CustomerRecord readCustomer(ListingRun& run, std::int64_t n);

// True when the taxable filter lets the customer through.
bool passesFilter(const ListingRun& run, const records::CustomerRecord& customer);

// Ends the program: back to the customer maintenance program.
[[noreturn]] void backToCustomerMaintenance(ListingRun& run);

} // namespace vantro::customer_listing
