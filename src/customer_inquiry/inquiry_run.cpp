/*
 * The inquiry program's shared setup and endings. The run's frame is built with the inquiry's
 * frame variant. openInquiryFiles opens the customer file, the journal and the key index in their
 * slots and fills in the customer and journal counts. restartInquiry closes every file and starts
 * DUNVEL again; endOfList does the same after a key.
 */
#include "customer_inquiry/inquiry_run.h"

#include "common/frame_variant.h"
#include "common/program_table.h"
#include "common/screen_text.h"
#include "records/journal_record.h"
#include "records/key_index.h"

#include <algorithm>
#include <string>

namespace vantro::customer_inquiry {

InquiryRun::InquiryRun(platform::Machine& machine)
    : frame(machine, common::customerInquiryVariant()) {}

void openInquiryFiles(InquiryRun& run) {
    common::Frame& frame = run.frame;
    const std::string customerFile =
        std::string(1, frame.control().customerDrive) + ":CUSTFILE.DAT";
    frame.openRandom(kCustomerSlot, customerFile, static_cast<int>(records::kCustomerRecordLength));
    run.customerCount = records::customerCount(frame.fileLength(kCustomerSlot));
    // With no customers, the journal and key index are never opened, because the hand-over comes
    // before them.
    if (run.customerCount == 0) {
        common::showMessage(frame, "NO CUSTOMERS ESTABLISHED !!!");
        frame.closeAll();
        frame.startProgram(common::program::kLormat);
    }
    frame.openRandom(kJournalSlot, "JOURNAL.DAT", static_cast<int>(records::kJournalRecordLength));
    // A damaged count below 0 counts as an empty journal.
    run.journalCount = std::max<int>(frame.control().journalCount, 0);
    frame.openRandom(kKeyIndexSlot, "FILEKEYS.DAT", static_cast<int>(records::kKeyBlockLength));
}

std::string telephoneText(const records::CustomerRecord& customer) {
    const std::string& telephone = customer.telephone;
    // A telephone shorter than four characters is shown whole after the dash; "1234567" gives
    // "123-4567".
    const std::size_t lastFour = telephone.size() < 4 ? 0 : telephone.size() - 4;
    return telephone.substr(0, 3) + "-" + telephone.substr(lastFour);
}

void restartInquiry(InquiryRun& run) {
    run.frame.closeAll();
    run.frame.startProgram(common::program::kDunvel);
}

void endOfList(InquiryRun& run) {
    run.frame.closeAll();
    // The key is awaited after the files are closed, so the list stays on screen until the
    // operator moves on.
    run.frame.machine().keyboard.waitKey();
    run.frame.startProgram(common::program::kDunvel);
}

} // namespace vantro::customer_inquiry
