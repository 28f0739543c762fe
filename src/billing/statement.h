#pragma once

#include "billing/account_entries.h"
#include "billing/statement_calendar.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vantro::billing {

// What is owed by age: current (0 to 30 days), 31 to 60, 61 to 90, over 90 days.
inline constexpr std::size_t kAgeBrackets = 4;
using AgeBrackets = std::array<std::int64_t, kAgeBrackets>; // cents

// One line of the statement: an entry, or the balance brought forward (first, dated
// blank) where the entries do not explain the whole balance.
struct StatementLine {
    std::string date; // "MM/DD/YY"
    float invoiceNumber = 0;
    std::string description;
    std::int64_t amountCents = 0;  // positive a charge, negative a payment or credit
    std::int64_t balanceCents = 0; // the account after this line
};

struct Statement {
    std::vector<StatementLine> lines; // oldest first
    std::int64_t balanceCents = 0;    // the customer file's balance
    AgeBrackets owedByAge{};          // adds up to the balance
};

inline constexpr const char* kBroughtForwardText = "Balance brought forward";

// The statement of an account: the customer's entries oldest first (journal order
// within a day), a brought-forward line for the part of the balance they do not
// explain, and the balance aged with payments and credits taken off the oldest
// charges first. A balance brought forward counts as old as the oldest entry listed,
// or over 90 days when none is.
Statement layOutStatement(float balance, std::span<const AccountEntry> entries,
                          const StatementCalendar& calendar);

} // namespace vantro::billing
