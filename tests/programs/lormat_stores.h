#pragma once

#include "records/customer_record.h"
#include "support/test_store.h"

#include <vector>

// Stores for LORMAT's tests: a few customers with a rental out, and a letter whose
// chain of the key index is full.
namespace vantro::testsupport {

// Customers 1 ADAMS, ALBERT (owes 12.50), 2 SMITH, JOHN, 3 deleted (SMYTHE, GONE),
// 4 BAKER, BOB (a rental out in SUBINV.DAT), filed as the index rebuild files them.
std::vector<records::CustomerRecord> lormatCustomers();
void writeLormatStore(const TestStore& store);

// `count` customers KING 1, KING 2, ..., all in the chain of K.
void writeFullChainStore(const TestStore& store, int count);

} // namespace vantro::testsupport
