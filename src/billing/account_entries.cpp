/*
 * Collects, per customer in a fixed number range, the journal entries that move an account. add
 * can be called repeatedly and only buffers (customer, entry) pairs. finish then lays them out in
 * one flat array with offsets per customer, and of returns one customer's slice; before finish, of
 * returns an empty span.
 */
#include "billing/account_entries.h"

#include <algorithm>
#include <cmath>

namespace vantro::billing {

std::int64_t toCents(double amount) {
    // std::llround rounds halves away from zero, so 0.125 becomes 13 cents and -0.125 becomes -13.
    return std::llround(amount * 100.0);
}

AccountEntries::AccountEntries(int firstCustomer, int lastCustomer)
    : firstCustomer_(firstCustomer), lastCustomer_(std::max(lastCustomer, firstCustomer - 1)) {}

void AccountEntries::add(std::span<const records::JournalRecord> journal) {
    for (const records::JournalRecord& record : journal) {
        if (records::isPurged(record) || record.customerNumber < firstCustomer_ ||
            record.customerNumber > lastCustomer_)
            continue;
        const std::int64_t cents = toCents(records::accountAmount(record));
        // Amounts that round to zero cents, such as 0.004, are dropped.
        if (cents == 0) continue;
        added_.emplace_back(record.customerNumber,
                            AccountEntry{record.dayOfYear, record.invoiceNumber,
                                         records::accountEffect(record).kind, cents});
    }
}

// A counting sort: customers in number order, each one's entries in journal order.
void AccountEntries::finish() {
    const auto customers = static_cast<std::size_t>(lastCustomer_ - firstCustomer_ + 1);
    // Counts go one slot to the right and are then prefix-summed, so start_[i] is a customer's
    // first index and start_[i + 1] its end. For the range 1..3 with entries for customers 1, 3,
    // 1, the counts [0,2,0,1] become [0,2,2,3], and customer 2 gets an empty slice.
    start_.assign(customers + 1, 0);
    for (const auto& [customer, entry] : added_)
        ++start_[static_cast<std::size_t>(customer - firstCustomer_) + 1];
    for (std::size_t i = 1; i < start_.size(); ++i)
        start_[i] += start_[i - 1];
    entries_.resize(added_.size());
    // next walks each customer's slots in the order the entries were added, which keeps journal
    // order within a customer.
    std::vector<std::size_t> next(start_.begin(), start_.end() - 1);
    for (const auto& [customer, entry] : added_)
        entries_[next[static_cast<std::size_t>(customer - firstCustomer_)]++] = entry;
    added_.clear();
    added_.shrink_to_fit();
}

std::span<const AccountEntry> AccountEntries::of(int customerNumber) const {
    // An empty start_ means finish has not run yet.
    if (customerNumber < firstCustomer_ || customerNumber > lastCustomer_ || start_.empty())
        return {};
    const auto i = static_cast<std::size_t>(customerNumber - firstCustomer_);
    return std::span(entries_).subspan(start_[i], start_[i + 1] - start_[i]);
}

} // namespace vantro::billing
