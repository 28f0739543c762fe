/*
 * Lists one customer's journal entries, newest first, with a running balance, on the screen and
 * optionally on the printer. After the output choice and the customer lookup, the customer block
 * and column heading are shown. A RecordReader then walks the journal downward from its record
 * count. Records of other customers and purged records are skipped. Each kept entry is decoded
 * into one reused ListedEntry and written as a line. Only screen output pauses every six lines.
 */
#include "common/print_line.h"
#include "common/printer_output.h"
#include "common/screen_text.h"
#include "customer_inquiry/inquiry_functions.h"
#include "customer_inquiry/record_reader.h"
#include "records/journal_record.h"

#include <string>

namespace vantro::customer_inquiry {
namespace {

constexpr const char* kColumnHeading =
    "DATE                                        CR.     DR.  BALANCE";
// Six entry lines from row 10 fill rows 10 to 15, which leaves row 16 for the page prompt.
constexpr int kFirstEntryRow = 10;
constexpr int kLinesOnScreenPage = 6;
// Stands in the day's two positions of a line without a date.
constexpr const char* kNoDay = "  ";

std::string firstThree(const std::string& text) {
    return text.substr(0, 3);
}

std::string lastThree(const std::string& text) {
    // A code shorter than three characters is returned whole; for example, "A1B2C3" gives "2C3".
    return text.size() < 3 ? text : text.substr(text.size() - 3);
}

// Rows 3 to 6: number, name, street, and city with postal code, telephone and balance.
void showCustomerBlock(InquiryRun& run) {
    const records::CustomerRecord& c = run.customer;
    platform::Screen& screen = run.frame.screen();
    common::writeAt(run.frame, 3, 1, "Customer #      ");
    screen.locate(3, 18);
    common::PrintLine(run.frame.display())
        .mask("####")
        .number(static_cast<int>(c.customerNumber))
        .end();
    common::writeAt(run.frame, 4, 1, "Customer Name    " + c.name);
    common::writeAt(run.frame, 5, 1, "Box or Street    " + c.boxOrStreet);
    screen.locate(6, 1);
    common::PrintLine(run.frame.display())
        .text("City & Prov.     " + c.cityProv + " " + firstThree(c.postalCode) + " " +
              lastThree(c.postalCode) + " " + telephoneText(c))
        .mask(kBalanceMask)
        .number(c.balance)
        .end();
}

// The printed block has one labelled line per field and ends with the column heading and a rule of
// 64 dashes.
void printCustomerBlock(InquiryRun& run) {
    const records::CustomerRecord& c = run.customer;
    common::OutputDevice& printer = run.frame.printer();
    common::PrintLine(printer).text("Customer #").number(static_cast<int>(c.customerNumber)).end();
    common::PrintLine(printer).text("Name      " + c.name).end();
    common::PrintLine(printer).text("Street    " + c.boxOrStreet).end();
    common::PrintLine(printer).text("City      " + c.cityProv).end();
    common::PrintLine(printer)
        .text("P/Zip Code" + firstThree(c.postalCode) + " " + lastThree(c.postalCode))
        .end();
    common::PrintLine(printer).text("Telephone " + telephoneText(c)).end();
    common::PrintLine(printer).text("Balance").mask(kBalanceMask).number(c.balance).end();
    common::PrintLine(printer).text(kColumnHeading).end();
    common::PrintLine(printer).text(std::string(64, '-')).end();
}

// Clears the entry area, then puts the cursor back at row 10 so the next entry line starts at the
// top of the page.
void clearEntryRows(InquiryRun& run) {
    platform::Screen& screen = run.frame.screen();
    screen.locate(kFirstEntryRow, 1);
    common::clearToEndOfRow16(run.frame);
    screen.locate(kFirstEntryRow, 1);
}

// The customer's block and the column heading, on screen and, when chosen, printed.
void showHeading(InquiryRun& run) {
    platform::Screen& screen = run.frame.screen();
    screen.locate(3, 1);
    common::clearToEndOfRow16(run.frame);
    showCustomerBlock(run);
    if (run.outputToPrinter) printCustomerBlock(run);
    // The dashes run on past the heading into row 9.
    common::writeAt(run.frame, 8, 1, kColumnHeading + std::string(64, '-'));
    screen.endLine();
    clearEntryRows(run);
}

struct ListedEntry {
    int month = 0;
    int day = 0;
    // False for a day past the end of the year: the line shows no date.
    bool dated = false;
    records::AccountEffect effect;
    double runningBalance = 0;
};

// The same line goes to the screen and the printer. An undated line writes an empty month and two
// blanks, so the kind, credit, debit and balance stay in their mask columns.
void writeEntryLine(common::OutputDevice& device, const ListedEntry& e) {
    common::PrintLine line(device);
    line.mask(kTransactionLineMask);
    if (e.dated)
        line.text(common::monthName(e.month)).number(e.day);
    else
        line.text("").text(kNoDay);
    line.text(records::entryKindLabel(e.effect.kind))
        .number(e.effect.credit)
        .number(e.effect.debit)
        .number(e.runningBalance)
        .end();
}

// Waits for any key before wiping the entry rows, so each screen page stays up until the user has
// read it.
void pageBreak(InquiryRun& run) {
    common::writeMessage(run.frame, 16, 1, "HIT ENTER FOR NEXT PAGE");
    run.frame.machine().keyboard.waitKey();
    clearEntryRows(run);
}

} // namespace

void listCustomerTransactions(InquiryRun& run) {
    askOutputChoice(run);
    run.frame.screen().locate(3, 1);
    common::clearToEndOfRow16(run.frame);
    findCustomer(run);
    // The letterhead is printed before the heading so the customer block follows it on the page.
    if (run.outputToPrinter) common::printLetterhead(run.frame);
    showHeading(run);

    // Newest first, and only the journal's own records: nothing behind the count.
    ListedEntry listed;
    // Counts screen lines only; it drives the pause after each six entries.
    int linesOnPage = 0;
    // Reading downward loads the 512 records ending at r, so the backward loop rereads once per
    // window rather than once per record.
    RecordReader journal(run.frame, kJournalSlot, 1, run.journalCount,
                         RecordReader::Direction::Down);
    for (std::int64_t r = run.journalCount; r >= 1; --r) {
        const records::JournalRecord j = records::decodeJournalRecord(journal.record(r));
        if (j.customerNumber != run.customer.customerNumber || records::isPurged(j)) continue;
        listed.effect = records::accountEffect(j);
        // A day beyond the year (366 outside a leap year, a damaged day) has no date of
        // its own: never show another entry's.
        listed.dated =
            common::dateFromDayOfYear(run.daysInMonth, j.dayOfYear, listed.month, listed.day);
        // The balance starts at zero and adds each listed entry's change in listing order. For
        // example, entries with changes 50 and then -20 show 50 and then 30.
        listed.runningBalance += listed.effect.balanceChange;
        writeEntryLine(run.frame.display(), listed);
        if (run.outputToPrinter) writeEntryLine(run.frame.printer(), listed);
        ++linesOnPage;
        // Printer output never pauses, so the whole list goes out in one pass.
        if (linesOnPage == kLinesOnScreenPage && !run.outputToPrinter) {
            pageBreak(run);
            linesOnPage = 0;
        }
    }
    run.frame.screen().write("End of file ...");
    run.frame.screen().endLine();
    // The form feed ejects the printed page after the last entry.
    if (run.outputToPrinter) common::sendFormFeed(run.frame);
    endOfList(run);
}

} // namespace vantro::customer_inquiry
