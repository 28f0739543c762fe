/*
 * Changes a found customer through the form and rewrites only what was altered.
 */
#include "customer_maintenance/customer_form.h"
#include "customer_maintenance/customer_writes.h"
#include "customer_maintenance/maintenance_functions.h"

namespace vantro::customer_maintenance {

void changeCustomer(MaintenanceRun& run) {
    showFunctionTitle(run, "CHANGE");
    if (!findCustomer(run)) return;
    // A copy from before editing, so rewriteCustomer can tell which fields changed.
    const records::CustomerRecord before = run.customer;
    showCustomerForm(run);
    if (!enterCustomerForm(run)) return;
    if (rewriteCustomer(run, before)) showBriefMessage(run, "CUSTOMER CHANGED");
}

} // namespace vantro::customer_maintenance
