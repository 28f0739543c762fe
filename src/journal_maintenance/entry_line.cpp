#include "journal_maintenance/entry_line.h"

#include "common/number_text.h"
#include "common/print_line.h"
#include "common/standard_questions.h"

#include <limits>

namespace vantro::journal_maintenance {
namespace {

constexpr int kPromptPosition = 50; // row 1, column 51
constexpr int kFieldCount = 11;
constexpr int kMonthField = 1;
constexpr int kDayField = 2;
constexpr int kCustomerField = 3;

struct LineField : common::LineFieldShape {
    float records::JournalRecord::*amount; // the field an amount goes into
};

constexpr std::array<LineField, kFieldCount> kLineFields{{
    {"Month (01-12) ", '0', '9', 2, nullptr},
    {"Day (01-31)   ", '0', '9', 2, nullptr},
    {"Customer #    ", '0', '9', 5, nullptr},
    {"Inv#          ", '-', '9', 6, &records::JournalRecord::invoiceNumber},
    {"M.Charge      ", '-', '9', 6, &records::JournalRecord::masterCharge},
    {"Visa          ", '-', '9', 6, &records::JournalRecord::visa},
    {"Cash          ", '-', '9', 6, &records::JournalRecord::cash},
    {"Cheque        ", '-', '9', 6, &records::JournalRecord::cheque},
    {"Charge        ", '-', '9', 6, &records::JournalRecord::charge},
    {"Sales         ", '-', '9', 6, &records::JournalRecord::sales},
    {"Tax           ", '-', '9', 5, &records::JournalRecord::tax},
}};

void writeLineAt(JournalRun& run, int code) {
    common::locateCode(run.frame, code);
    const records::JournalRecord& j = run.journal;
    common::PrintLine(run.frame.display())
        .mask(kEntryLineMask)
        .number(run.shownMonth)
        .number(run.shownDay)
        .number(static_cast<int>(j.customerNumber))
        .number(j.invoiceNumber)
        .number(j.masterCharge)
        .number(j.visa)
        .number(j.cash)
        .number(j.cheque)
        .number(j.charge)
        .number(j.sales)
        .number(j.tax)
        .end();
}

// The customer check of the customer field: true when the typed number names a
// customer in use, whose number then goes into the entry.
bool takeCustomer(JournalRun& run, const std::string& typed, double value) {
    if (typed.empty()) {
        // Correcting keeps the entry's customer; a new entry needs one.
        if (run.journalMode == kCorrect) return true;
        value = 0;
    }
    if (value < 1 || value > static_cast<double>(run.customerCount) ||
        value > std::numeric_limits<std::int16_t>::max())
        return false;
    const auto n = static_cast<std::int64_t>(value);
    run.customer = records::readCustomerRecord(run.frame, kCustomerSlot, n);
    if (run.customer.customerNumber != n) {
        showMessage(run, common::plainNumber(static_cast<float>(value)) + " NOT FOUND !!!");
        return false;
    }
    run.journal.customerNumber = run.customer.customerNumber;
    return true;
}

// Applies a non-empty entry of a field to the buffers; false to ask the field again.
bool applyField(JournalRun& run, int fieldIndex, const std::string& typed, double value) {
    switch (fieldIndex) {
    case kMonthField:
        // A new entry needs a date: day 0 would file it as a purged entry.
        if (typed.empty()) return run.journalMode != kAdd || run.shownMonth != 0;
        // Only months of the year: the day-of-year sum has no months beyond December.
        if (value < 1 || value > 12) return false;
        run.shownMonth = static_cast<int>(value);
        return true;
    case kDayField:
        if (typed.empty()) return run.journalMode != kAdd || run.journal.dayOfYear != 0;
        if (value < 1 || value > 31) return false;
        run.shownDay = static_cast<int>(value);
        run.journal.dayOfYear = static_cast<std::int16_t>(
            common::dayOfYearFromDate(run.daysInMonth, run.shownMonth, run.shownDay));
        return true;
    case kCustomerField:
        return takeCustomer(run, typed, value);
    default:
        if (!typed.empty())
            run.journal.*kLineFields[static_cast<std::size_t>(fieldIndex - 1)].amount =
                common::toSingle(value);
        return true;
    }
}

void askLineField(JournalRun& run, int fieldIndex) {
    const auto i = static_cast<std::size_t>(fieldIndex - 1);
    common::askLineField(run.frame, run.entry, kLineFields[i], kPromptPosition,
                         run.entryPositions[i]);
}

} // namespace

void takeShownDate(JournalRun& run) {
    common::dateFromDayOfYear(run.daysInMonth, run.journal.dayOfYear, run.shownMonth, run.shownDay);
}

void showLine(JournalRun& run, bool withCustomerName) {
    writeLineAt(run, run.entryPositions[0]);
    if (withCustomerName) writeAt(run, 16, 1, run.customer.name);
    if (run.journalMode == kAdd && run.linesAdded == 10) {
        resetEntryPositions(run);
        run.linesAdded = 0;
        run.frame.screen().clear();
        showLine(run, withCustomerName);
    }
}

void startLine(JournalRun& run) {
    run.entry.promptText.clear();
    run.entry.promptPosition = kPromptPosition;
    writeAt(run, 16, 1, common::Frame::kBlankLine);
    run.customer.name.assign(40, ' ');
    showLine(run);
}

void enterLine(JournalRun& run) {
    common::LineFields line;
    line.count = kFieldCount;
    line.promptPosition = kPromptPosition;
    line.ask = [&](int fieldIndex) { askLineField(run, fieldIndex); };
    line.take = [&](int fieldIndex) {
        if (!applyField(run, fieldIndex, run.entry.entryText, run.entry.entryValue)) {
            // The refused text must not stay on the line as if it were part of the entry.
            writeLineAt(run, run.entryPositions[0]);
            return false;
        }
        showLine(run);
        return true;
    };
    line.leave = [&] { backToMenu(run); };
    common::enterLine(run.frame, run.entry, line);
}

} // namespace vantro::journal_maintenance
