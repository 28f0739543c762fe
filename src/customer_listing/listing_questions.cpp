#include "customer_listing/listing_steps.h"

#include "records/key_index.h"

#include <string>

namespace vantro::customer_listing {
namespace {

constexpr int kPromptRow16 = 960;       // row 16, column 1
constexpr int kSecondPromptRow16 = 989; // row 16, column 30

// A prompt followed by 64 blanks, wiping what an earlier question left on the row.
std::string blankFollowed(std::string_view text) {
    return std::string(text) + common::Frame::kBlankLine;
}

// Customer numbers have four digits.
void askNumber(ListingRun& run, std::string prompt, int promptPosition, int fieldPosition) {
    askField(run, std::move(prompt), promptPosition, fieldPosition, '0', '9', 0, 4);
}

void askFilter(ListingRun& run) {
    const char answer = askField(run, blankFollowed("(T)axable, (N)on taxable or (A)ll"),
                                 kPromptRow16, 994, 'A', 'T', 'A');
    if (run.entry.escaped()) backToCustomerMaintenance(run);
    run.taxFilter = answer == 'T'   ? TaxFilter::TaxableOnly
                    : answer == 'N' ? TaxFilter::NotTaxableOnly
                                    : TaxFilter::All;
}

// False on Escape. Any answer but "S" is number order.
bool askOrder(ListingRun& run) {
    const char answer = askField(run, blankFollowed("(S)urname or (N)umerical Sort ?"),
                                 kPromptRow16, 992, 'A', 'S', 'N');
    if (run.entry.escaped()) return false;
    run.listOrder = answer == 'S' ? ListOrder::Name : ListOrder::Number;
    return true;
}

// False on Escape at the last number, which asks the first again.
bool askNumberRange(ListingRun& run) {
    askNumber(run, filledPrompt("Customer Range #"), kPromptRow16, 976);
    if (run.entry.escaped()) backToCustomerMaintenance(run);
    const auto first = static_cast<std::int64_t>(run.entry.entryValue);
    run.rangeStart = first == 0 ? 1 : first;
    askNumber(run, "To #", kSecondPromptRow16, 994);
    if (run.entry.escaped()) return false;
    const auto last = static_cast<std::int64_t>(run.entry.entryValue);
    run.rangeEnd = last == 0 ? run.customerCount : last;
    return true;
}

// False on Escape at the last letter, which asks the first again.
bool askLetterRange(ListingRun& run) {
    run.rangeStart =
        askField(run, filledPrompt("Customer Range (A-Z)"), kPromptRow16, 980, 'A', 'Z', 'A');
    if (run.entry.escaped()) backToCustomerMaintenance(run);
    run.rangeEnd = askField(run, "To Range (A-Z)", kSecondPromptRow16, 1003, 'A', 'Z', 'Z');
    return !run.entry.escaped();
}

} // namespace

void askOutput(ListingRun& run) {
    const char answer = askField(run, blankFollowed("Print to (S)creen or (P)rinter ?"),
                                 kPromptRow16, 993, 32, 122, 'S');
    if (run.entry.escaped()) backToCustomerMaintenance(run);
    if (answer != 'P') return;
    // Ignore at the check lists on the screen; Abort leaves the program.
    run.frame.checkPrinter();
    if (run.frame.printerOff()) return;
    run.frame.machine().printer.setWidth(133);
    run.printToPrinter = true;
}

void openCustomerFiles(ListingRun& run) {
    common::Frame& frame = run.frame;
    const std::string customerFile =
        std::string(1, frame.control().customerDrive) + ":CUSTFILE.DAT";
    frame.openRandom(kCustomerSlot, customerFile, static_cast<int>(records::kCustomerRecordLength));
    run.customerCount = records::customerCount(frame.fileLength(kCustomerSlot));
    if (run.customerCount == 0) backToCustomerMaintenance(run);
    frame.openRandom(kKeyIndexSlot, "FILEKEYS.DAT", static_cast<int>(records::kKeyBlockLength));
}

void askSelection(ListingRun& run) {
    do {
        askFilter(run);
    } while (!askOrder(run));
    if (run.listOrder == ListOrder::Number) {
        while (!askNumberRange(run)) {
        }
    } else {
        while (!askLetterRange(run)) {
        }
    }
}

} // namespace vantro::customer_listing
