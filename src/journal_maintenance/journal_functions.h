#pragma once

#include "journal_maintenance/journal_run.h"

// The five journal functions of the menu. Each runs until the operator leaves it and
// then starts the program again; none returns.
namespace vantro::journal_maintenance {

// Appends new entries, one line after the other.
[[noreturn]] void addTransactions(JournalRun& run);
// Loads an entry by its record number and lets the operator retype its fields.
[[noreturn]] void correctTransactions(JournalRun& run);
// Pages through the journal newest first and purges entries.
[[noreturn]] void purgeDisplayTransactions(JournalRun& run);
// Posts amounts to customer accounts: a credit (kCredit) lowers the balance, a debit
// (kDebit) raises it.
[[noreturn]] void createPostings(JournalRun& run, JournalMode mode);

} // namespace vantro::journal_maintenance
