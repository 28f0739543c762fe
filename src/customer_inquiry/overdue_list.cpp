/*
 * Lists the customers whose balance is a dollar or more, within a number range the operator gives.
 * askRange reads the start and end numbers on row 16, and askOutputChoice decides whether the
 * printer also gets the list. After the headings, a RecordReader reads each record in the range in
 * ascending order. Each qualifying customer is written to each device and added to the count and
 * total. The totals close the list, and endOfList starts the program again.
 */
#include "common/print_line.h"
#include "common/printer_output.h"
#include "common/screen_text.h"
#include "customer_inquiry/inquiry_functions.h"
#include "customer_inquiry/record_reader.h"

#include <optional>
#include <string>
#include <utility>

namespace vantro::customer_inquiry {
namespace {

constexpr const char* kOverdueHeading =
    "ACC#  CUSTOMER NAME                          PHONE #     BALANCE";
constexpr int kTotalColumn = 55;
constexpr int kLargestRangeNumber = 9999;

// A range number as typed: four digits at most. The lead character stays the blank the
// menu left.
std::optional<int> askRangeNumber(InquiryRun& run, std::string prompt, int promptPosition,
                                  int fieldPosition) {
    // Only the prompt, the positions, the length and the digit range are set here; every other
    // entry setting carries over from the earlier questions.
    common::FieldEntry& entry = run.entry;
    entry.promptText = std::move(prompt);
    entry.promptPosition = promptPosition;
    entry.fieldPosition = fieldPosition;
    entry.fieldLength = 4;
    entry.lowestCharacter = '0';
    entry.highestCharacter = '9';
    for (;;) {
        entry.enterField(run.frame);
        if (entry.escaped()) return std::nullopt;
        // An answer above 9999 is asked again; Enter alone gives 0.
        if (const std::optional<int> number = entry.answerWithin(0, kLargestRangeNumber))
            return number;
    }
}

struct Range {
    int startNumber = 1;
    int endNumber = 9999;
};

// Start and end of the customer numbers; Escape at the start ends the list.
Range askRange(InquiryRun& run) {
    for (;;) {
        const std::optional<int> start = askRangeNumber(
            run, std::string("Start at #") + common::Frame::kBlankLine, 960, 970); // row 16
        // endOfList does not return, so *start is read only when a start was entered.
        if (!start) endOfList(run);
        const std::optional<int> end = askRangeNumber(run, "End at #", 1010, 1017); // row 16
        // Escape at the end number goes back to asking for the start.
        if (!end) continue;
        Range range;
        // A 0 opens that side of the range: 0 to 0 becomes 1 to the customer count once the end is
        // capped.
        range.startNumber = *start == 0 ? 1 : *start;
        range.endNumber = *end == 0 ? 9999 : *end;
        // The end is capped at the file's count: with 120 customers, 50 to 9999 lists 50 to 120. A
        // start above the count leaves the loop with nothing to read.
        if (range.endNumber > run.customerCount)
            range.endNumber = static_cast<int>(run.customerCount);
        return range;
    }
}

void printHeading(InquiryRun& run) {
    common::printLetterhead(run.frame);
    common::OutputDevice& printer = run.frame.printer();
    common::PrintLine(printer).tab(21).text("OVERDUE CUSTOMER ACCOUNTS").end();
    common::PrintLine(printer).text("Page").number(1).end();
    common::PrintLine(printer).end();
    common::PrintLine(printer).text(kOverdueHeading).end();
    common::PrintLine(printer).text(std::string(64, '-')).end();
}

void showHeading(InquiryRun& run) {
    platform::Screen& screen = run.frame.screen();
    common::writeAt(run.frame, 1, 1, kOverdueHeading);
    common::writeAt(run.frame, 2, 1, std::string(64, '_'));
    // The rows 3 to 16 under the heading are blanked, which leaves the cursor on row 17, so it is
    // brought back to row 3, where the lines start.
    screen.locate(3, 1);
    common::clearToEndOfRow16(run.frame);
    screen.locate(3, 1);
}

// The number, name, telephone and balance fill the mask's four fields in that order.
void writeOverdueLine(common::OutputDevice& device, const records::CustomerRecord& c) {
    common::PrintLine(device)
        .mask(kOverdueLineMask)
        .number(static_cast<int>(c.customerNumber))
        .text(c.name)
        .text(telephoneText(c))
        .number(c.balance)
        .end();
}

void writeTotals(common::OutputDevice& device, float count, double total) {
    common::PrintLine(device).end();
    // The count follows the label, and the total lines up at column 55 under the balances through
    // the same money mask.
    common::PrintLine(device)
        .text("Totals =")
        .number(count)
        .tab(kTotalColumn)
        .mask(kBalanceMask)
        .number(total)
        .end();
}

} // namespace

void listChargeAccounts(InquiryRun& run) {
    // Clears the menu from row 3 down before the range questions.
    run.frame.screen().locate(3, 1);
    common::clearToEndOfRow16(run.frame);
    const Range range = askRange(run);
    askOutputChoice(run);
    if (run.outputToPrinter) printHeading(run);
    showHeading(run);

    float overdueCount = 0;
    double overdueTotal = 0;
    // The reader is given the same range and direction in which the loop then asks for records.
    RecordReader customers(run.frame, kCustomerSlot, range.startNumber, range.endNumber,
                           RecordReader::Direction::Up);
    for (int c = range.startNumber; c <= range.endNumber; ++c) {
        run.customer = records::decodeCustomerRecord(customers.record(c));
        const records::CustomerRecord& customer = run.customer;
        // Balances under 1, such as 0.99 or a credit, are left out of the list and the totals.
        if (customer.balance < 1) continue;
        // Deleted customers carry 0 and fall outside every range.
        if (customer.customerNumber < range.startNumber ||
            customer.customerNumber > range.endNumber)
            continue;
        // The same line goes to the printer first and then to the screen.
        if (run.outputToPrinter) writeOverdueLine(run.frame.printer(), customer);
        writeOverdueLine(run.frame.display(), customer);
        ++overdueCount;
        overdueTotal += customer.balance;
    }

    // The printer gets its totals and a form feed before the screen totals, so the page is out
    // before endOfList waits for a key.
    if (run.outputToPrinter) {
        writeTotals(run.frame.printer(), overdueCount, overdueTotal);
        common::sendFormFeed(run.frame);
    }
    writeTotals(run.frame.display(), overdueCount, overdueTotal);
    endOfList(run);
}

} // namespace vantro::customer_inquiry
