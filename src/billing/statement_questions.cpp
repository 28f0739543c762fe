/*
 * Asks the statement questions as a small state machine in which each ask function returns the
 * next Step. Escape returns the step before, and at the first question it leaves for the main
 * menu. The answers go into the BillingRun fields: firstCustomer, lastCustomer, owingOnly and
 * statementDate.
 */
#include "billing/billing_steps.h"
#include "billing/statement_calendar.h"

#include "common/screen_text.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace vantro::billing {
namespace {

using common::screenCode;

constexpr int kStartPrompt = screenCode(4, 1), kStartField = screenCode(4, 12);
constexpr int kEndPrompt = screenCode(4, 21), kEndField = screenCode(4, 30);
constexpr int kOwingPrompt = screenCode(6, 1), kOwingField = screenCode(6, 39);
constexpr int kDatePrompt = screenCode(8, 1), kDateField = screenCode(8, 34);
constexpr int kCustomerNumberLength = 5;
constexpr int kDateLength = 8;
// 32767 is the highest customer number accepted.
constexpr int kLargestCustomer = std::numeric_limits<std::int16_t>::max();

enum class Step { Range, Owing, Date, Done };

// A customer number of the range, 0 for Enter alone; asked again above 32767.
std::optional<int> askCustomerNumber(BillingRun& run, const char* prompt, int promptPosition,
                                     int fieldPosition) {
    // Five digits allow up to 99999, so any value above the limit asks the same question again.
    for (;;) {
        run.entry = common::FieldEntry{.fieldLength = kCustomerNumberLength,
                                       .promptText = prompt,
                                       .promptPosition = promptPosition,
                                       .fieldPosition = fieldPosition,
                                       .lowestCharacter = '0',
                                       .highestCharacter = '9',
                                       .leadCharacter = ' '};
        run.entry.enterField(run.frame);
        if (run.entry.escaped()) return std::nullopt;
        if (run.entry.entryValue <= kLargestCustomer) return static_cast<int>(run.entry.entryValue);
    }
}

Step askRange(BillingRun& run) {
    const std::optional<int> first =
        askCustomerNumber(run, "Start at #", kStartPrompt, kStartField);
    // leaveBilling does not return, so `first` always holds a value below this line.
    if (!first) leaveBilling(run);
    const std::optional<int> last = askCustomerNumber(run, "End at #", kEndPrompt, kEndField);
    // Escape at the end number asks the whole range again, starting from its first number.
    if (!last) return Step::Range;
    // Enter alone means the first customer. An end of Enter alone becomes 32767, and any end is
    // cut to the number of customers. For example, with 250 customers, both Enter and 400 give
    // 250.
    run.firstCustomer = *first == 0 ? 1 : *first;
    run.lastCustomer = static_cast<int>(
        std::min<std::int64_t>(*last == 0 ? kLargestCustomer : *last, run.customerCount));
    return Step::Owing;
}

Step askOwingOnly(BillingRun& run) {
    run.entry = common::FieldEntry{.fieldLength = 1,
                                   .promptText = "Only accounts owing $1 or more (Y/N)?",
                                   .promptPosition = kOwingPrompt,
                                   .fieldPosition = kOwingField,
                                   .lowestCharacter = 'N',
                                   .highestCharacter = 'Y',
                                   .leadCharacter = 'Y'};
    // The field shows 'Y' as its lead character.
    run.entry.enterField(run.frame);
    if (run.entry.escaped()) return Step::Range;
    // Any answer other than "N" counts as yes.
    run.owingOnly = run.entry.entryText != "N";
    return Step::Date;
}

// MM/DD/YY; Enter alone keeps today's date, which the prompt shows.
Step askStatementDate(BillingRun& run) {
    for (;;) {
        run.entry =
            common::FieldEntry{.fieldLength = kDateLength,
                               .promptText = "Statement Date (Enter: " + dateText(run.today) + ")",
                               .promptPosition = kDatePrompt,
                               .fieldPosition = kDateField,
                               .lowestCharacter = '/',
                               .highestCharacter = '9',
                               .leadCharacter = ' '};
        run.entry.enterField(run.frame);
        if (run.entry.escaped()) return Step::Owing;
        const common::DateParts typed =
            run.entry.entryText.empty() ? run.today : common::readDateText(run.entry.entryText);
        if (isRealDate(typed)) {
            run.statementDate = typed;
            // Typing starts behind the lead character.
            common::locateCode(run.frame, kDateField + 1);
            // Writes the accepted date back as MM/DD/YY with leading zeros.
            run.frame.screen().write(dateText(typed));
            // Clears an earlier "NOT A DATE" message.
            common::showMessage(run.frame, "");
            return Step::Done;
        }
        // An impossible date, such as month 13 or February 30, asks again.
        common::showMessage(run.frame, "NOT A DATE, TYPE MM/DD/YY !!!");
    }
}

} // namespace

void askStatementQuestions(BillingRun& run) {
    Step step = Step::Range;
    while (step != Step::Done) {
        switch (step) {
        case Step::Range:
            step = askRange(run);
            break;
        case Step::Owing:
            step = askOwingOnly(run);
            break;
        // This catches Step::Date, because Done ends the loop.
        default:
            step = askStatementDate(run);
        }
    }
}

} // namespace vantro::billing
