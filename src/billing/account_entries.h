#pragma once

#include "records/journal_record.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vantro::billing {

// What a statement lists of a journal entry.
struct AccountEntry {
    std::int16_t dayOfYear = 0;
    float invoiceNumber = 0;
    records::EntryKind kind = records::EntryKind::Unknown;
    // records::accountAmount in cents: positive a charge, negative a payment or credit.
    std::int64_t amountCents = 0;
};

// A money amount in whole cents, halves away from zero.
std::int64_t toCents(double amount);

// The journal sorted by customer in one pass: for each customer of a range, the
// entries that are not purged and change the account, in journal order.
class AccountEntries {
  public:
    AccountEntries(int firstCustomer, int lastCustomer);

    // Takes the journal's records in order; others' entries are passed over.
    void add(std::span<const records::JournalRecord> journal);
    // Files what was added; `of` answers from then on.
    void finish();

    std::span<const AccountEntry> of(int customerNumber) const;

  private:
    int firstCustomer_;
    int lastCustomer_;
    std::vector<std::pair<int, AccountEntry>> added_;
    // The entries of customer first + i are entries_[start_[i]] to entries_[start_[i+1]-1].
    std::vector<std::size_t> start_;
    std::vector<AccountEntry> entries_;
};

} // namespace vantro::billing
