#pragma once

#include <string>
#include <string_view>
#include <vector>

// Comma-separated lines as spreadsheets read and write them. A cell is quoted when it
// holds a comma, a quote or a blank at either end; a quote inside is doubled. Cells
// never hold line ends (record texts escape them), so every row is one line.
namespace vantro::tools {

std::string csvLine(const std::vector<std::string>& cells);

struct CsvCells {
    std::vector<std::string> cells;
    std::string error; // what is wrong with the line; empty when it was read
};

CsvCells splitCsvLine(std::string_view line);

} // namespace vantro::tools
