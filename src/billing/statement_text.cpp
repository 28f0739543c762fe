/*
 * Builds the lines of a printed statement as text. putAt places each field at a column counted
 * from 1, and putEndingAt right-aligns a field so it ends at a column. Numbers go through edit
 * masks, invoice numbers in single precision and cents converted to dollars in double precision.
 * Statement printing asks for the page head lines on every page, for each entry line, and for the
 * closing lines after the last page's entries.
 */
#include "billing/statement_text.h"

#include "common/edit_mask.h"

#include <algorithm>

namespace vantro::billing {
namespace {

// Columns (from 1) of the statement's fields.
constexpr std::size_t kInvoiceColumn = 11;
// The charges, payments and balance columns are 11 apart, which fits each nine-character amount
// mask.
constexpr std::size_t kDescriptionColumn = 19;
constexpr std::size_t kChargesColumn = 42;
constexpr std::size_t kPaymentsColumn = 53;
constexpr std::size_t kBalanceColumn = 64;
constexpr std::size_t kTitleColumn = 30;
constexpr std::size_t kDateLabelColumn = 51;
constexpr std::size_t kLineWidth = 73;
constexpr std::size_t kAgeFieldWidth = 15;

constexpr const char* kInvoiceMask = "######";
constexpr const char* kAmountMask = "##,###.##";
constexpr const char* kBalanceMask = "###,###.##";
constexpr const char* kDollarMask = "$$##,###.##";

// An invoice number as the journal holds it, a 4-byte real.
std::string masked(const char* mask, float value) {
    // Formats the float without widening it first, in single precision.
    common::EditMask edit(mask);
    std::string out;
    edit.formatNumber(value, common::Precision::Single, out);
    return out;
}

std::string masked(const char* mask, std::int64_t cents) {
    common::EditMask edit(mask);
    std::string out;
    // -12345 cents becomes -123.45 before formatting.
    edit.formatNumber(static_cast<double>(cents) / 100.0, common::Precision::Double, out);
    return out;
}

// Writes the text so that it starts at the column (from 1), blank-filling up to it.
void putAt(std::string& line, std::size_t column, const std::string& text) {
    // When the line already reaches the column, the text is added straight after it, so nothing
    // already there is overwritten.
    if (line.size() < column - 1) line.resize(column - 1, ' ');
    line += text;
}

// The text right-aligned to end at the column.
void putEndingAt(std::string& line, std::size_t lastColumn, const std::string& text) {
    // For example, "BALANCE" ending at column 73 starts at 67. Text longer than lastColumn starts
    // at column 1.
    putAt(line, lastColumn + 1 - std::min(text.size(), lastColumn), text);
}

std::string postalText(const std::string& postal) {
    // All blanks give an empty string, because npos + 1 wraps to 0.
    const std::string trimmed = postal.substr(0, postal.find_last_not_of(' ') + 1);
    if (trimmed.size() <= 3) return trimmed;
    // Puts a space after the third character, so "A1B2C3" becomes "A1B 2C3". Codes of three
    // characters or fewer are returned trimmed and unchanged.
    return postal.substr(0, 3) + " " + postal.substr(3);
}

std::string trimmed(const std::string& text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

} // namespace

std::vector<std::string> pageHeadLines(const records::CustomerRecord& customer,
                                       const std::string& statementDate, int page) {
    std::vector<std::string> lines;
    std::string title;
    putAt(title, kTitleColumn, "STATEMENT OF ACCOUNT");
    lines.push_back(title);
    lines.emplace_back();
    std::string account = "Account # " + std::to_string(customer.customerNumber);
    putAt(account, kDateLabelColumn, "Statement Date  " + statementDate);
    lines.push_back(account);
    std::string name = trimmed(customer.name);
    putAt(name, kDateLabelColumn, "Page  " + std::to_string(page));
    lines.push_back(name);
    // Blank address lines are left out, so the head has fewer lines for a shorter address.
    for (const std::string& text : {trimmed(customer.boxOrStreet), trimmed(customer.cityProv),
                                    postalText(customer.postalCode)})
        if (!text.empty()) lines.push_back(text);
    lines.emplace_back();
    std::string heading = "DATE";
    putAt(heading, kInvoiceColumn, "INV #");
    putAt(heading, kDescriptionColumn, "DESCRIPTION");
    // The headings end two or three columns past where the masked amounts begin: CHARGES at 50,
    // PAYMENTS at 61, BALANCE at 73.
    putEndingAt(heading, kPaymentsColumn - 3, "CHARGES");
    putEndingAt(heading, kBalanceColumn - 3, "PAYMENTS");
    putEndingAt(heading, kLineWidth, "BALANCE");
    lines.push_back(heading);
    lines.emplace_back(kLineWidth, '-');
    return lines;
}

std::string statementLineText(const StatementLine& line) {
    std::string text = line.date;
    // The brought-forward line has number 0, so its invoice column stays blank.
    if (line.invoiceNumber != 0)
        putAt(text, kInvoiceColumn, masked(kInvoiceMask, line.invoiceNumber));
    putAt(text, kDescriptionColumn, line.description);
    if (line.amountCents > 0) putAt(text, kChargesColumn, masked(kAmountMask, line.amountCents));
    // A payment or credit prints without its sign in the payments column. A zero amount fills
    // neither column.
    if (line.amountCents < 0) putAt(text, kPaymentsColumn, masked(kAmountMask, -line.amountCents));
    putAt(text, kBalanceColumn, masked(kBalanceMask, line.balanceCents));
    return text;
}

std::vector<std::string> closingLines(const Statement& statement) {
    std::vector<std::string> lines;
    lines.emplace_back(kLineWidth, '-');
    std::string balance;
    const bool credit = statement.balanceCents < 0;
    // The label ends at column 62, before the dollar amount, which ends at 73.
    putEndingAt(balance, kBalanceColumn - 2, credit ? "CREDIT BALANCE" : "ACCOUNT BALANCE");
    putEndingAt(balance, kLineWidth, masked(kDollarMask, statement.balanceCents));
    lines.push_back(balance);
    lines.emplace_back();
    std::string heading;
    std::string amounts;
    const char* const labels[] = {"CURRENT", "31 TO 60 DAYS", "61 TO 90 DAYS", "OVER 90 DAYS"};
    for (std::size_t i = 0; i < kAgeBrackets; ++i) {
        // Each age field is 15 columns wide and ends at column 13, 28, 43 or 58.
        putEndingAt(heading, kAgeFieldWidth * (i + 1) - 2, labels[i]);
        putEndingAt(amounts, kAgeFieldWidth * (i + 1) - 2,
                    masked(kBalanceMask, statement.owedByAge[i]));
    }
    putEndingAt(heading, kLineWidth, credit ? "IN CREDIT" : "AMOUNT DUE");
    putEndingAt(amounts, kLineWidth, masked(kDollarMask, statement.balanceCents));
    lines.push_back(heading);
    lines.push_back(amounts);
    return lines;
}

} // namespace vantro::billing
