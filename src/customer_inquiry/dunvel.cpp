/*
 * Runs the customer transaction inquiry menu. startUp prepares the frame, the screen and the
 * calendar, showMenu draws the title and the five entries, and askSelection reads the choice.
 * Escape and choices 3, 4 and 5 close the files and hand over to another program. Only choices 1
 * and 2, or Enter alone, open the inquiry files and go into a list. Both lists end by starting the
 * program again.
 */
#include "customer_inquiry/dunvel.h"

#include "common/colours.h"
#include "common/program_table.h"
#include "common/screen_text.h"
#include "customer_inquiry/inquiry_functions.h"

#include <array>
#include <optional>
#include <string>

namespace vantro::customer_inquiry {
namespace {

constexpr std::array<const char*, 5> kMenuEntries{
    "F1. List Customer Transactions",     "F2. List Charge Accounts",
    "F3. Return to Customer Maintenance", "F4. Bill Charge Accounts",
    "F5. Return to VANTRO Menu",
};

void startUp(InquiryRun& run) {
    common::Frame& frame = run.frame;
    frame.startUp();
    frame.screen().setForeground(common::colour::kText);
    frame.screen().clear();
    // The blank lead character stays in the entry for later questions that do not set their own.
    run.entry.leadCharacter = ' ';
    const common::DateParts today = common::readToday(frame.machine().clock.dateText());
    // The month lengths for the current year, built once per run from today's date.
    run.daysInMonth = common::buildCalendar(today.year);
    common::programMenuKeys(frame, static_cast<int>(kMenuEntries.size()));
}

void showMenu(InquiryRun& run) {
    common::writeAt(run.frame, 1, 6, "C U S T O M E R  T R A N S A C T I O N  I N Q U I R Y");
    common::writeAt(run.frame, 2, 6, std::string(53, '_'));
    for (std::size_t i = 0; i < kMenuEntries.size(); ++i)
        common::writeAt(run.frame, 5 + static_cast<int>(i), 16, kMenuEntries[i]);
}

// The menu answer: 0 (Enter alone) to 5; nothing on Escape.
std::optional<int> askSelection(InquiryRun& run) {
    common::FieldEntry& entry = run.entry;
    entry.fieldLength = 1;
    entry.promptText = "Selection ?";
    // Screen codes count 64 per row from 0: (16 - 1) * 64 + (16 - 1) = 975, and 960 + 26 = 986 for
    // column 27.
    entry.promptPosition = 975; // row 16, column 16
    entry.fieldPosition = 986;  // row 16, column 27
    entry.lowestCharacter = '1';
    // The keys '1' to '5' match the five menu entries.
    entry.highestCharacter = '5';
    entry.leadCharacter = ' ';
    for (;;) {
        entry.enterField(run.frame);
        if (entry.escaped()) return std::nullopt;
        // Enter alone gives 0, which runDunvel treats as choice 1.
        if (const std::optional<int> selection =
                entry.answerWithin(0, static_cast<int>(kMenuEntries.size())))
            return selection;
    }
}

[[noreturn]] void handOver(InquiryRun& run, const char* program) {
    run.frame.closeAll();
    run.frame.startProgram(program);
}

} // namespace

void runDunvel(platform::Machine& machine) {
    InquiryRun run(machine);
    startUp(run);
    showMenu(run);
    const std::optional<int> selection = askSelection(run);
    // Escape goes back to customer maintenance, just as choice 3 does.
    if (!selection || *selection == 3) handOver(run, common::program::kLormat);
    if (*selection == 4) handOver(run, common::program::kWendra);
    if (*selection == 5) handOver(run, common::program::kObrin);
    // The files are opened only for the two lists, after every hand-over is ruled out.
    openInquiryFiles(run);
    // listChargeAccounts never returns, so the next call is reached only for choice 1 or Enter
    // alone.
    if (*selection == 2) listChargeAccounts(run);
    listCustomerTransactions(run); // 1, or Enter alone
}

} // namespace vantro::customer_inquiry
