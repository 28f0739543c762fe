#include "journal_maintenance/journal_functions.h"

#include "common/number_text.h"
#include "common/print_line.h"
#include "records/key_index.h"

#include <optional>
#include <string>
#include <utility>

namespace vantro::journal_maintenance {
namespace {

// What differs between the credit and the debit screen.
struct PostingScreen {
    const char* title;
    int clearFromColumn; // of row 1
    int numberPosition;  // screen code of the customer number field
    float sign;          // of the charge the entry carries
};

constexpr PostingScreen kCreditScreen{"C R E D I T  E N T R Y", 62, 144, -1.0f};
constexpr PostingScreen kDebitScreen{"D E B I T  E N T R Y", 60, 145, 1.0f};

constexpr int kNamePosition = common::screenCode(4, 18);
constexpr int kAmountPromptPosition = common::screenCode(16, 1);
constexpr int kAmountFieldPosition = common::screenCode(16, 9);
constexpr int kConfirmFieldPosition = common::screenCode(16, 15);

// The customer chosen for the posting and its balance as shown on the form.
struct Posting {
    std::int16_t customer = 0;
    float balance = 0;
};

void writeBalance(JournalRun& run, float balance) {
    common::PrintLine(run.frame.display())
        .text("Account Balance ")
        .mask(kBalanceMask)
        .number(balance)
        .cont();
    clearToEndOfRow16(run);
}

void showCustomerForm(JournalRun& run, const Posting& posting) {
    const records::CustomerRecord& c = run.customer;
    platform::Screen& screen = run.frame.screen();
    screen.locate(3, 1);
    common::PrintLine(run.frame.display())
        .text("Customer #      ")
        .mask(kCustomerNumberMask)
        .number(static_cast<int>(posting.customer))
        .end();
    const std::pair<const char*, const std::string*> lines[] = {
        {"Customer Name    ", &c.name},      {"Box or Street    ", &c.boxOrStreet},
        {"City & Prov.     ", &c.cityProv},  {"Postal Code      ", &c.postalCode},
        {"Telephone #      ", &c.telephone},
    };
    for (const auto& [label, value] : lines) {
        screen.write(label);
        screen.write(*value);
        screen.endLine();
    }
    writeBalance(run, posting.balance);
}

void notFound(JournalRun& run, const std::string& typed) {
    showMessage(run, typed + " NOT FOUND !!!");
    briefPause(run);
}

// The customer by a part of the name, through the key index. False to go back to the
// customer number.
bool findByName(JournalRun& run) {
    common::FieldEntry& entry = run.entry;
    for (;;) {
        entry.ask(run.frame, {.fieldLength = 40,
                              .fieldPosition = kNamePosition,
                              .lowestCharacter = 32,
                              .highestCharacter = 122});
        const std::string typed = entry.entryText;
        if (entry.escaped() || typed.empty() || typed[0] < 'A' || typed[0] > 'Z') return false;
        auto match = records::findKey(run.frame, kKeyIndexSlot, kCustomerSlot,
                                      records::customerNameSection, typed);
        if (match) {
            records::CustomerRecord found = records::decodeCustomerRecord(match->record);
            if (records::isInUse(found, match->recordNumber)) {
                run.customer = std::move(found);
                return true;
            }
        }
        notFound(run, typed);
    }
}

// Asks the customer by number, or by name after 0 or Enter, until one is found; it is
// then in the customer buffer. Escape ends the function.
void chooseCustomer(JournalRun& run, const PostingScreen& screen) {
    common::FieldEntry& entry = run.entry;
    for (;;) {
        entry.ask(run.frame, {.fieldLength = 4,
                              .fieldPosition = screen.numberPosition,
                              .lowestCharacter = '0',
                              .highestCharacter = '9'});
        if (entry.escaped()) backToMenu(run);
        if (entry.entryValue == 0) {
            if (findByName(run)) return;
            continue;
        }
        const auto n = static_cast<std::int64_t>(entry.entryValue);
        if (n < 1 || n > run.customerCount) continue;
        if (auto found = records::findCustomerByNumber(run.frame, kCustomerSlot, n)) {
            run.customer = std::move(*found);
            return;
        }
        notFound(run, entry.entryText);
    }
}

// The amount to post; nothing on Escape.
std::optional<float> askAmount(JournalRun& run) {
    common::FieldEntry& entry = run.entry;
    entry.ask(run.frame, {.fieldLength = 8,
                          .promptText = promptLine("Amount $"),
                          .promptPosition = kAmountPromptPosition,
                          .fieldPosition = kAmountFieldPosition,
                          .lowestCharacter = '.',
                          .highestCharacter = '9'});
    if (entry.escaped()) return std::nullopt;
    return common::toSingle(entry.entryValue);
}

bool confirmPosting(JournalRun& run) {
    common::FieldEntry& entry = run.entry;
    entry.ask(run.frame, {.fieldLength = 1,
                          .promptText = promptLine("Correct (Y/N)?"),
                          .promptPosition = kAmountPromptPosition,
                          .fieldPosition = kConfirmFieldPosition,
                          .lowestCharacter = 'N',
                          .highestCharacter = 'Y',
                          .leadCharacter = 'Y'});
    return !entry.escaped() && entry.entryText != "N";
}

// Writes the posting: the customer's new balance, then the journal entry, then the
// journal count. The entry is first written where it will stand, behind the count
// where no reader looks, so that a full disk stops the posting before the balance
// changes: either the whole posting reaches the disk or, for the operator, none of it.
void writePosting(JournalRun& run, const Posting& posting, float charge) {
    run.shownMonth = run.today.month;
    run.shownDay = run.today.day;
    const auto dayOfYear = static_cast<std::int16_t>(
        common::dayOfYearFromDate(run.daysInMonth, run.shownMonth, run.shownDay));
    showMessage(run, "Writing Journal Entry #" +
                         common::plainNumber(static_cast<double>(run.nextEntryNumber)));
    if (!journalHasRoom(run)) {
        showMessage(run, "JOURNAL FULL !!!");
        briefPause(run);
        return;
    }
    run.journal = records::JournalRecord{};
    run.journal.customerNumber = posting.customer;
    run.journal.dayOfYear = dayOfYear;
    run.journal.charge = charge;

    const auto change = run.frame.beginBulkChange(); // balance, entry and count, or none
    // The entry's place first; a write the handler skipped stops the posting here.
    if (!writeJournalEntry(run, run.nextEntryNumber)) return;
    if (!writeRecordChecked(run, kCustomerSlot, posting.customer,
                            records::encodeCustomerRecord(run.customer))) {
        briefPause(run);
        return;
    }
    // In place now, so it cannot run out of room.
    writeJournalEntry(run, run.nextEntryNumber);
    countAppendedEntry(run);
}

} // namespace

void createPostings(JournalRun& run, JournalMode mode) {
    run.journalMode = mode;
    const PostingScreen& screen = mode == kCredit ? kCreditScreen : kDebitScreen;
    writeAt(run, 1, 40, screen.title);
    run.frame.screen().locate(1, screen.clearFromColumn);
    clearToEndOfRow16(run);
    openCustomerFiles(run);
    Posting posting;
    showCustomerForm(run, posting);

    for (;;) {
        chooseCustomer(run, screen);
        posting.customer = run.customer.customerNumber;
        posting.balance = run.customer.balance;
        showCustomerForm(run, posting);

        const std::optional<float> amount = askAmount(run);
        if (!amount) continue;
        const float charge = screen.sign * *amount;
        // A credit lowers the balance, a debit raises it.
        posting.balance = mode == kCredit ? posting.balance - *amount : *amount + posting.balance;
        run.customer.balance = posting.balance;
        run.frame.screen().locate(9, 1);
        writeBalance(run, posting.balance);

        // Nothing is written before the answer; the next lookup reads the balance again.
        if (!confirmPosting(run)) continue;
        writePosting(run, posting, charge);
    }
}

} // namespace vantro::journal_maintenance
