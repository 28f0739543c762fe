/*
 * Lays out one customer's statement from the balance in the customer file and the journal entries
 * for that customer. The entries are put in order by their age against the statement date, and a
 * running balance is kept over them. A brought-forward line comes first for any part of the
 * balance the entries do not account for. Every amount, together with its age, then goes to
 * ageBalance, which sets each credit against the oldest charges.
 */
#include "billing/statement.h"

#include <algorithm>
#include <numeric>

namespace vantro::billing {
namespace {

constexpr int kDaysPerBracket = 30;
// 91 always falls in the last bracket.
constexpr int kOverNinetyDays = 91;

std::size_t bracketOf(int ageInDays) {
    // Ages 0 to 30 go to bracket 0, 31 to 60 to bracket 1, 61 to 90 to bracket 2, and 91 up to
    // bracket 3. For example, 31 gives 30/30 = 1, and 200 gives 6, which is clamped to 3.
    const auto bracket = static_cast<std::size_t>(std::max(ageInDays - 1, 0) / kDaysPerBracket);
    return std::min(bracket, kAgeBrackets - 1);
}

struct AgedAmount {
    int ageInDays = 0;
    std::int64_t cents = 0;
};

// Credits go against the oldest charges first; what credit is left over is owed back
// to the customer now.
AgeBrackets ageBalance(const std::vector<AgedAmount>& oldestFirst) {
    // Every payment and credit is pooled first, so a credit counts against charges older than
    // itself.
    std::int64_t credit = 0;
    for (const AgedAmount& a : oldestFirst)
        if (a.cents < 0) credit -= a.cents;
    AgeBrackets owed{};
    for (const AgedAmount& a : oldestFirst) {
        if (a.cents <= 0) continue;
        // For example, charges of 10000 cents aged 95 days and 5000 aged 10 days against a payment
        // of -12000 leave 0 over 90 days and 3000 current.
        const std::int64_t taken = std::min(a.cents, credit);
        credit -= taken;
        owed[bracketOf(a.ageInDays)] += a.cents - taken;
    }
    // Leftover credit makes the current bracket negative, so the four brackets still add up to the
    // balance.
    owed[0] -= credit;
    return owed;
}

} // namespace

Statement layOutStatement(float balance, std::span<const AccountEntry> entries,
                          const StatementCalendar& calendar) {
    // The pointers point into `entries`, which must outlive the sort and the loop below.
    std::vector<const AccountEntry*> oldestFirst;
    oldestFirst.reserve(entries.size());
    for (const AccountEntry& e : entries)
        oldestFirst.push_back(&e);
    // Oldest first means the largest age comes first. Because the sort is stable, entries of equal
    // age keep their journal order.
    std::ranges::stable_sort(oldestFirst, std::greater<>{}, [&](const AccountEntry* e) {
        return calendar.ageInDays(e->dayOfYear);
    });

    Statement statement;
    statement.balanceCents = toCents(balance);
    const std::int64_t explained = std::accumulate(
        entries.begin(), entries.end(), std::int64_t{0},
        [](std::int64_t sum, const AccountEntry& e) { return sum + e.amountCents; });
    // For example, a balance of 15000 cents with entries adding up to 10000 brings 5000 forward. A
    // negative result brings a credit forward.
    const std::int64_t broughtForward = statement.balanceCents - explained;

    std::vector<AgedAmount> aged;
    std::int64_t running = 0;
    if (broughtForward != 0) {
        running = broughtForward;
        statement.lines.push_back(
            {std::string(8, ' '), 0, kBroughtForwardText, broughtForward, running});
        const int age = oldestFirst.empty() ? kOverNinetyDays
                                            : calendar.ageInDays(oldestFirst.front()->dayOfYear);
        aged.push_back({age, broughtForward});
    }
    for (const AccountEntry* e : oldestFirst) {
        running += e->amountCents;
        statement.lines.push_back({calendar.dateText(e->dayOfYear), e->invoiceNumber,
                                   std::string(records::entryKindLabel(e->kind)), e->amountCents,
                                   running});
        aged.push_back({calendar.ageInDays(e->dayOfYear), e->amountCents});
    }
    statement.owedByAge = ageBalance(aged);
    return statement;
}

} // namespace vantro::billing
