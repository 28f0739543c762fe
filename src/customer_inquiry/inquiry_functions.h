#pragma once

#include "customer_inquiry/inquiry_run.h"

// The two lists of the menu and the customer lookup of the first. The lists end by
// starting the program again; none returns.
namespace vantro::customer_inquiry {

// One customer's journal entries, newest first, with a running balance.
[[noreturn]] void listCustomerTransactions(InquiryRun& run);
// The customers of a number range whose balance is a dollar or more.
[[noreturn]] void listChargeAccounts(InquiryRun& run);

// Asks for a customer by number or by name until one is found; it is then in the
// customer buffer. Escape at the number starts the program again.
void findCustomer(InquiryRun& run);

} // namespace vantro::customer_inquiry
