/*
 * Writes and reads single comma-separated lines. csvLine joins cells with commas, quoting each
 * only when quotedCell finds a comma, a quote or an edge blank. splitCsvLine reverses this cell by
 * cell and, on a malformed quoted cell, returns the cells read so far together with an error text.
 */
#include "tools/csv.h"

#include <algorithm>

namespace vantro::tools {
namespace {

std::string quotedCell(std::string_view cell) {
    // Example: " a" becomes "\" a\"", and say "hi" becomes "\"say \"\"hi\"\"\"", each inner quote
    // doubled by the loop below.
    const bool needsQuotes = cell.find_first_of(",\"") != std::string_view::npos ||
                             (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
    if (!needsQuotes) return std::string(cell);
    std::string out = "\"";
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

} // namespace

std::string csvLine(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) line += ',';
        line += quotedCell(cells[i]);
    }
    return line;
}

CsvCells splitCsvLine(std::string_view line) {
    CsvCells result;
    std::size_t pos = 0;
    for (;;) {
        std::string cell;
        // A quote opens a quoted cell only as the cell's first character; a quote later in an
        // unquoted cell is kept as text.
        if (pos < line.size() && line[pos] == '"') {
            ++pos;
            for (;;) {
                if (pos >= line.size()) {
                    result.error = "a quoted cell does not end on its line";
                    return result;
                }
                if (line[pos] == '"') {
                    // Inside a quoted cell two quotes stand for one literal quote, and a single
                    // quote ends the cell.
                    if (pos + 1 < line.size() && line[pos + 1] == '"') {
                        cell += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                cell += line[pos++];
            }
            if (pos < line.size() && line[pos] != ',') {
                result.error = "text after the closing quote of cell " +
                               std::to_string(result.cells.size() + 1);
                return result;
            }
        } else {
            // find returns npos when no comma is left, and the min clamps it to the line end, so
            // the last cell runs to the end.
            const std::size_t end = std::min(line.find(',', pos), line.size());
            cell = line.substr(pos, end - pos);
            pos = end;
        }
        result.cells.push_back(std::move(cell));
        // Returns once a cell has no comma behind it: an empty line gives one empty cell, and a
        // trailing comma gives one more empty cell.
        if (pos >= line.size()) return result;
        ++pos; // the comma
    }
}

} // namespace vantro::tools
