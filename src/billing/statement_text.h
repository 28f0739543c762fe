#pragma once

#include "billing/statement.h"
#include "records/customer_record.h"

#include <string>
#include <vector>

// The printed statement as lines of text (80 columns), apart from the letterhead.
namespace vantro::billing {

// Entry lines on a page; a longer statement goes on over more pages.
inline constexpr std::size_t kLinesPerPage = 40;

// The head of each page: title, account number and statement date, page number, the
// customer's name and address block, and the column heading.
std::vector<std::string> pageHeadLines(const records::CustomerRecord& customer,
                                       const std::string& statementDate, int page);

// One line of the statement.
std::string statementLineText(const StatementLine& line);

// After the last line: the balance and what is owed by age.
std::vector<std::string> closingLines(const Statement& statement);

} // namespace vantro::billing
