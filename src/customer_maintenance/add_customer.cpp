/*
 * Adds a customer: refuses when the file already holds kMostCustomers records, then clears the
 * form, lets the operator fill it, appends the record and reports the number it was given.
 */
#include "customer_maintenance/customer_form.h"
#include "customer_maintenance/customer_writes.h"
#include "customer_maintenance/maintenance_functions.h"

#include "common/number_text.h"

#include <string>

namespace vantro::customer_maintenance {

void addCustomer(MaintenanceRun& run) {
    showFunctionTitle(run, "ADD");
    if (countCustomers(run) >= kMostCustomers) {
        showBriefMessage(run, "CUSTOMER FILE FULL !!!");
        return;
    }
    // Empty texts and zeros: Enter alone keeps them.
    run.customer = records::CustomerRecord{};
    // Number 0 makes the form show (new).
    run.customerNumber = 0;
    showCustomerForm(run);
    if (!enterCustomerForm(run)) return;
    if (!appendCustomer(run)) return;
    showBriefMessage(run, "Customer #" + common::plainNumber(static_cast<float>(run.customerNumber)) +
                              "added");
}

} // namespace vantro::customer_maintenance
