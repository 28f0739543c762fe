/*
 * Starts the sales screen. It reads today's date, with its day of year, into the run, opens the
 * files, and finishes any change a previous run left half done. It then offers the five-entry
 * menu. Without inventory records it starts another program instead of showing the menu.
 * completeUnfinishedChange reads the change note of the disk change target. When a note exists, it
 * tries to complete the change; unless that succeeds, it shows why and leaves for another program.
 */
#include "sales_screen/gastol.h"

#include "common/program_table.h"
#include "common/standard_questions.h"
#include "records/sale.h"
#include "sales_screen/sales_functions.h"

#include <array>

namespace vantro::sales_screen {
namespace {

constexpr std::array<const char*, 5> kMenuEntries{
    "F1. Rent or sell", "F2. Return rentals", "F3. Rentals out", "F4. Void a sale",
    "F5. Main menu",
};
constexpr int kMenuRow = 4;
constexpr int kMenuColumn = 16;
constexpr int kTodayRow = 11;
// Below the menu: what the start found (the selection is asked on row 16).
constexpr int kNoticeRow = 13;

void startUp(SalesRun& run) {
    run.frame.startUp();
    const common::DateParts today = common::readToday(run.frame.machine().clock.dateText());
    run.daysInMonth = common::buildCalendar(today.year);
    // The year is kept as two digits, so 1994 becomes 94, while the calendar is built from the
    // year as read.
    run.today = {today.month, today.day, today.year % 100,
                 common::dayOfYearFromDate(run.daysInMonth, today.month, today.day)};
    run.frame.screen().clear();
    common::programMenuKeys(run.frame, static_cast<int>(kMenuEntries.size()));
}

void showMenu(SalesRun& run) {
    writeAt(run, kTitleRow, 24, "S A L E S   S C R E E N");
    writeAt(run, kTitleRow + 1, 1, std::string(64, '_'));
    for (std::size_t i = 0; i < kMenuEntries.size(); ++i)
        writeAt(run, kMenuRow + static_cast<int>(i), kMenuColumn, kMenuEntries[i]);
    writeAt(run, kTodayRow, kMenuColumn,
            "Today is " + weekdayName(run.today) + " " +
                dateText(run.today.month, run.today.day, run.today.year));
}

} // namespace

void runGastol(platform::Machine& machine) {
    SalesRun run(machine);
    startUp(run);
    openFiles(run);
    completeUnfinishedChange(run);
    // Checked only after any unfinished change is handled, so the count reflects the files as
    // completed.
    if (run.inventoryCount == 0) {
        showMessage(run, "NO INVENTORY ESTABLISHED !!!");
        briefPause(run);
        run.frame.closeAll();
        run.frame.startProgram(common::program::kSolvik);
    }
    showMenu(run);
    const std::optional<int> selection = common::askMenuSelection(
        run.frame, run.entry, static_cast<int>(kMenuEntries.size()));
    // An empty selection becomes 5, leaving for the main menu.
    switch (selection.value_or(5)) {
    case 2:
        returnRentals(run);
    case 3:
        listRentalsOut(run);
    case 4:
        voidSale(run);
    case 5:
        run.frame.closeAll();
        run.frame.startProgram(common::program::kObrin);
    default: // 1, or Enter alone
        rentOrSell(run);
    }
}

void completeUnfinishedChange(SalesRun& run) {
    common::DiskChangeTarget target = changeTarget(run);
    const auto text = target.readNote();
    if (!text) return;
    const auto note = records::decodeChangeNote(*text);
    // A note that cannot be decoded names no invoice and stays counted as a conflict.
    const auto invoice = note ? records::invoiceOfNote(*note) : std::nullopt;
    const std::string what =
        invoice ? "SALE OF INVOICE " + std::to_string(*invoice) : std::string("LAST CHANGE");
    records::ChangeOutcome outcome = records::ChangeOutcome::conflict;
    if (note) outcome = records::completeChange(target, *note);
    // Rereads the control record so that later reads see the files as they stand after completion.
    run.frame.readControlRecord();
    switch (outcome) {
    // Only a completed change lets the start go on, with a notice on row 13 under the menu.
    case records::ChangeOutcome::done:
        writeAt(run, kNoticeRow, kMenuColumn, what + " COMPLETED");
        return;
    case records::ChangeOutcome::stopped:
        showMessage(run, what + " STILL NOT FINISHED !!!");
        break;
    case records::ChangeOutcome::conflict:
        showMessage(run, what + " CANNOT BE COMPLETED - RUN VANTRO CHECK !!!");
        break;
    }
    // Nothing more may be sold on files that are half changed.
    briefPause(run);
    run.frame.closeAll();
    run.frame.startProgram(common::program::kObrin);
}

} // namespace vantro::sales_screen
