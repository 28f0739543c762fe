/*
 * Holds the operating manual and its notice as raw string literals with static storage, so the
 * returned views stay valid for the whole run.
 */
#include "tools/manual_text.h"

namespace vantro::tools {

// A short notice, separate from the body text returned by manualText.
std::string_view noticeText() {
    // The text begins right after the opening delimiter, so it has no leading blank line and ends
    // with a newline.
    return R"(VANTRO BACK OFFICE - OPERATING MANUAL

This manual describes the daily work with the back office programs.
Keep your diskettes or your hard disk backed up every day.
)";
}

std::string_view manualText() {
    // Section headings are numbered and flush left, while their bodies are indented three spaces;
    // the last line ends with a newline before the closing delimiter.
    return R"(1. THE DAY OF A STORE

   Start every working day with the start-up program. It shows the date
   and the time of the computer and lets you correct them; then it opens
   the sales screen. During the day the sales screen records rentals and
   sales. At the end of the day run the end-of-day reports from the main
   menu.

2. THE MAIN MENU

   Choose a program with the function keys F1 to F9, or type its number.
   F10 or Escape leaves the suite.

   F1  End-of-day reports        the daily sales journal, the income
                                 statement and the category reports
   F2  Sales journal maintenance add, correct, display and purge
                                 journal entries; credits and debits
   F3  Sales file maintenance    the records of items sold, returned
                                 or cancelled
   F4  Inventory global update   costs, prices, tax rates, month-end and
                                 year-end resets, depreciation
   F5  Customer inquiry          a customer's transactions and the
                                 overdue accounts
   F6  Customer file listing     lists of the customer file
   F7  Start-up date and time    date and time at the start of the day
   F8  Index recreation          rebuilds the key index
   F9  Operating manual          this text

3. ENTERING FIELDS

   A blinking prompt shows the field you are asked for; the underscores
   show how many characters it holds. Type the value and press Enter.
   Backspace removes the last character. Escape or the Up arrow goes
   back one field; at the first field of a function it returns to the
   menu, and at a menu it leaves the program. The Down arrow works like
   Enter. A one-character answer needs no Enter.

4. THE SALES JOURNAL

   Every money transaction of the store is one entry of the journal:
   the date, the customer, the invoice number and the amounts by Master
   Charge, Visa, cash, cheque and on account, with the sale and the tax.
   An amount on account (Charge) changes the customer's balance only
   through Create Credits and Create Debits. Purging an entry keeps its
   amounts but removes it from every report.

5. THE END-OF-DAY RUN

   Choose the screen or the printer, then the date range. The program
   lists the journal with its totals, prints the income statement, the
   category report of the day and the year-to-date category report, and
   writes both as spreadsheet files (DIF). Answer the questions to save
   the year-to-date totals and to reset the day's category totals.
   On a diskette installation keep the archive diskette at hand.

6. THE KEY INDEX

   Customers are found by name and items by number or description
   through the key index. When a lookup misses a record that exists,
   run the index recreation: it rebuilds the whole index and keeps the
   day's category totals.

7. WHEN SOMETHING GOES WRONG

   DISK FULL !!!              make room on the disk, then repeat the work.
   FILE READ/WRITE ERROR !!!  the disk could not be read; check it.
   Printer not ready!         switch the printer on line and press R,
                              press I to go on without printing, or
                              A to return to the main menu.
   UNRECOVERABLE ERROR #      note the number and call your dealer.
)";
}

} // namespace vantro::tools
