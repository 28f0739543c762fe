#include "customer_maintenance/customer_form.h"
#include "customer_maintenance/customer_writes.h"
#include "customer_maintenance/maintenance_functions.h"

#include "common/screen_text.h"
#include "common/standard_questions.h"

#include <cmath>

namespace vantro::customer_maintenance {
namespace {

// What still ties the customer to the store; nothing when it may go.
const char* refusal(MaintenanceRun& run) {
    // The balance as the form shows it, to the cent.
    if (std::lround(static_cast<double>(run.customer.balance) * 100) != 0)
        return "BALANCE NOT ZERO !!!";
    if (hasRentalsOut(run, run.customerNumber)) return "RENTALS OUT !!!";
    return nullptr;
}

} // namespace

void deleteCustomer(MaintenanceRun& run) {
    showFunctionTitle(run, "DELETE");
    if (!findCustomer(run)) return;
    showCustomerForm(run);
    if (const char* refused = refusal(run)) {
        showBriefMessage(run, refused);
        return;
    }
    if (!common::confirmOnRow16(run.frame, run.entry, "Delete (Y/N)?")) return;
    if (markCustomerDeleted(run)) showBriefMessage(run, "CUSTOMER DELETED");
}

} // namespace vantro::customer_maintenance
