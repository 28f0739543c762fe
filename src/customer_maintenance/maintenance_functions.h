#pragma once

#include "customer_maintenance/maintenance_run.h"

// The functions of the menu. Each returns to the menu when it is done.
namespace vantro::customer_maintenance {

// Appends a new customer as the record after the last, and files its name.
void addCustomer(MaintenanceRun& run);
// Rewrites a customer's fields in place; a new first letter moves its index slot.
void changeCustomer(MaintenanceRun& run);
// Marks a customer deleted (number 0) and empties its index slot.
void deleteCustomer(MaintenanceRun& run);

// Asks for a customer by number, or by Enter and a name; true with the customer in
// run.customer and run.customerNumber, false on Escape.
bool findCustomer(MaintenanceRun& run);

// True when a sales record of the customer is a rental not yet returned.
bool hasRentalsOut(MaintenanceRun& run, std::int64_t customerNumber);

} // namespace vantro::customer_maintenance
