#pragma once

#include "customer_maintenance/maintenance_run.h"

// The customer form: every field of the customer record with its label, and the
// entry of the fields one after the other up to "Correct (Y/N)?".
namespace vantro::customer_maintenance {

// Shows run.customer with its number (run.customerNumber) and balance.
void showCustomerForm(MaintenanceRun& run);

// Asks every field of run.customer in order; Enter alone keeps a field's value, a blank
// clears it. True when the operator answered Y at "Correct (Y/N)? Y", false on Escape
// at the name.
bool enterCustomerForm(MaintenanceRun& run);

} // namespace vantro::customer_maintenance
