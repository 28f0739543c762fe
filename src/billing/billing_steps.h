#pragma once

#include "billing/billing_run.h"

namespace vantro::billing {

// The range of customer numbers (Enter at both: all), whether only accounts owing $1
// or more get a statement, and the statement date. Escape steps back a question;
// at the first one it starts the main menu.
void askStatementQuestions(BillingRun& run);

// Reads the journal once and prints a statement for each chosen customer, one
// customer a page; counts them and adds up their balances.
void printStatements(BillingRun& run);

} // namespace vantro::billing
