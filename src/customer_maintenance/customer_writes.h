#pragma once

#include "customer_maintenance/maintenance_run.h"

#include <cstdint>

// The changes LORMAT makes to the customer file and the key index, each in an order
// that a full disk or a failed write interrupts without harm: the only writes that
// make a file longer come first (an empty index block where a chain is full, then a new
// record), so a slot never points past the customer file and a link never past the
// index; the rest are rewrites in place.
namespace vantro::customer_maintenance {

// Appends run.customer as record count + 1 with that customer number and balance 0,
// and files its name. False when it was not written.
bool appendCustomer(MaintenanceRun& run);

// Writes the fields of run.customer that differ from customer run.customerNumber as
// read (`before`) and keeps every other byte; files the name under its new letter and
// empties the old slot when the first letter changed.
bool rewriteCustomer(MaintenanceRun& run, const records::CustomerRecord& before);

// Sets the customer number of customer run.customerNumber to 0, keeping every other
// byte, and empties its slot.
bool markCustomerDeleted(MaintenanceRun& run);

} // namespace vantro::customer_maintenance
