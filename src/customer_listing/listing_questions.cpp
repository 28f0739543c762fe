/*
 * Asks the listing's questions and opens its files. The order is output device, then the tax
 * filter, then the sort order, then a range of numbers or letters, and all answers land in the
 * ListingRun. Escape at the output, filter or first range question starts the customer maintenance
 * program instead. Escape at the order question asks the filter again, and Escape at the second
 * range answer asks the first again. The two prompt positions on row 16 hold the first and the
 * second question of a pair.
 */
#include "customer_listing/listing_steps.h"

#include "records/key_index.h"

#include <string>

namespace vantro::customer_listing {
namespace {

constexpr int kPromptRow16 = common::screenCode(16, 1);
constexpr int kSecondPromptRow16 = common::screenCode(16, 30);

// A prompt followed by 64 blanks, wiping what an earlier question left on the row.
std::string blankFollowed(std::string_view text) {
    // For example, "Print to (S)creen or (P)rinter ?" is followed by the frame's blank line.
    return std::string(text) + common::Frame::kBlankLine;
}

// Customer numbers have four digits.
// Four digits at most.
constexpr int kLargestNumber = 9999;

// Accepts a field of four characters, each limited to '0' through '9'.
void askNumber(ListingRun& run, std::string prompt, int promptPosition, int fieldPosition) {
    run.entry.ask(run.frame, {.fieldLength = 4,
                              .promptText = std::move(prompt),
                              .promptPosition = promptPosition,
                              .fieldPosition = fieldPosition,
                              .lowestCharacter = '0',
                              .highestCharacter = '9'});
}

void askFilter(ListingRun& run) {
    const char answer =
        askLetter(run, {.promptText = blankFollowed("(T)axable, (N)on taxable or (A)ll"),
                        .promptPosition = kPromptRow16,
                        .fieldPosition = common::screenCode(16, 35),
                        .lowestCharacter = 'A',
                        .highestCharacter = 'T',
                        .leadCharacter = 'A'});
    // backToCustomerMaintenance does not return, so an escaped answer is never turned into a
    // filter.
    if (run.entry.escaped()) backToCustomerMaintenance(run);
    // Any letter in the accepted range other than T or N gives All, including Enter alone with its
    // lead 'A'.
    run.taxFilter = answer == 'T'   ? TaxFilter::TaxableOnly
                    : answer == 'N' ? TaxFilter::NotTaxableOnly
                                    : TaxFilter::All;
}

// False on Escape. Any answer but "S" is number order.
bool askOrder(ListingRun& run) {
    const char answer =
        askLetter(run, {.promptText = blankFollowed("(S)urname or (N)umerical Sort ?"),
                        .promptPosition = kPromptRow16,
                        .fieldPosition = common::screenCode(16, 33),
                        .lowestCharacter = 'A',
                        .highestCharacter = 'S',
                        .leadCharacter = 'N'});
    // Returning false makes askSelection ask the filter again.
    if (run.entry.escaped()) return false;
    run.listOrder = answer == 'S' ? ListOrder::Name : ListOrder::Number;
    return true;
}

// False on Escape at the last number, which asks the first again.
bool askNumberRange(ListingRun& run) {
    askNumber(run, filledPrompt("Customer Range #"), kPromptRow16, common::screenCode(16, 17));
    if (run.entry.escaped()) backToCustomerMaintenance(run);
    // A blank or out-of-range answer becomes 0, which means the first record. For example, Enter
    // at both questions lists 1 to customerCount, and 250 then Enter lists 250 to customerCount.
    const int first = run.entry.answerWithin(0, kLargestNumber).value_or(0);
    run.rangeStart = first == 0 ? 1 : first;
    askNumber(run, "To #", kSecondPromptRow16, common::screenCode(16, 35));
    if (run.entry.escaped()) return false;
    const int last = run.entry.answerWithin(0, kLargestNumber).value_or(0);
    run.rangeEnd = last == 0 ? run.customerCount : last;
    return true;
}

// False on Escape at the last letter, which asks the first again.
bool askLetterRange(ListingRun& run) {
    // The range holds the letters' character codes; listInNameOrder turns them into letter indexes
    // with letter - 'A' + 1.
    run.rangeStart = askLetter(run, {.promptText = filledPrompt("Customer Range (A-Z)"),
                                     .promptPosition = kPromptRow16,
                                     .fieldPosition = common::screenCode(16, 21),
                                     .lowestCharacter = 'A',
                                     .highestCharacter = 'Z',
                                     .leadCharacter = 'A'});
    if (run.entry.escaped()) backToCustomerMaintenance(run);
    run.rangeEnd = askLetter(run, {.promptText = "To Range (A-Z)",
                                   .promptPosition = kSecondPromptRow16,
                                   .fieldPosition = common::screenCode(16, 44),
                                   .lowestCharacter = 'A',
                                   .highestCharacter = 'Z',
                                   .leadCharacter = 'Z'});
    // Escape at the second letter returns false, so the loop in askSelection asks the first letter
    // again.
    return !run.entry.escaped();
}

} // namespace

void askOutput(ListingRun& run) {
    const char answer =
        askLetter(run, {.promptText = blankFollowed("Print to (S)creen or (P)rinter ?"),
                        .promptPosition = kPromptRow16,
                        .fieldPosition = common::screenCode(16, 34),
                        .lowestCharacter = 32,
                        .highestCharacter = 122,
                        .leadCharacter = 'S'});
    if (run.entry.escaped()) backToCustomerMaintenance(run);
    // Any answer but P keeps screen output.
    if (answer != 'P') return;
    // Ignore at the check lists on the screen; Abort leaves the program.
    run.frame.checkPrinter();
    // When the printer turns out to be off, the listing stays on the screen.
    if (run.frame.printerOff()) return;
    run.frame.machine().printer.setWidth(133);
    run.printToPrinter = true;
}

void openCustomerFiles(ListingRun& run) {
    common::Frame& frame = run.frame;
    // For example, drive letter 'B' in the control record gives "B:CUSTFILE.DAT".
    const std::string customerFile =
        std::string(1, frame.control().customerDrive) + ":CUSTFILE.DAT";
    frame.openRandom(kCustomerSlot, customerFile, static_cast<int>(records::kCustomerRecordLength));
    run.customerCount = records::customerCount(frame.fileLength(kCustomerSlot));
    // An empty customer file ends the program before the key index is opened.
    if (run.customerCount == 0) backToCustomerMaintenance(run);
    frame.openRandom(kKeyIndexSlot, "FILEKEYS.DAT", static_cast<int>(records::kKeyBlockLength));
}

void askSelection(ListingRun& run) {
    // The do-while asks the filter first, and asks it again each time the order question is
    // escaped.
    do {
        askFilter(run);
    } while (!askOrder(run));
    if (run.listOrder == ListOrder::Number) {
        // The empty loop repeats the range questions until both answers are given without Escape.
        while (!askNumberRange(run)) {
        }
    } else {
        while (!askLetterRange(run)) {
        }
    }
}

} // namespace vantro::customer_listing
