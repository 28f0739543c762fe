/*
 * Builds a run's frame for the billing variant and holds the two ways out of billing. An empty
 * customer file shows a message, pauses, closes every file and starts the program kLormat, while
 * leaveBilling closes every file and starts kObrin.
 */
#include "billing/billing_run.h"

#include "common/program_table.h"
#include "common/screen_text.h"
#include "records/customer_record.h"

namespace vantro::billing {

BillingRun::BillingRun(platform::Machine& machine)
    : frame(machine, common::billingVariant()) {}

void openCustomerFile(BillingRun& run) {
    common::Frame& frame = run.frame;
    // The drive letter comes from the control record, so drive 'B' opens "B:CUSTFILE.DAT".
    const std::string name = std::string(1, frame.control().customerDrive) + ":CUSTFILE.DAT";
    frame.openRandom(kCustomerSlot, name, static_cast<int>(records::kCustomerRecordLength));
    // The count is worked out from the file's length, so a zero-length or new file gives no
    // customers.
    run.customerCount = records::customerCount(frame.fileLength(kCustomerSlot));
    if (run.customerCount > 0) return;
    common::showMessage(frame, "NO CUSTOMERS ESTABLISHED !!!");
    common::briefPause(frame);
    frame.closeAll();
    frame.startProgram(common::program::kLormat);
}

void leaveBilling(BillingRun& run) {
    run.frame.closeAll();
    run.frame.startProgram(common::program::kObrin);
}

} // namespace vantro::billing
