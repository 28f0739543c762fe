/*
 * Builds the DIF spreadsheet template as text lines: a header, three rows each opened by a -1,0
 * and BOT pair, and a closing -1,0 and EOD pair. Each cell takes two lines, a type pair and a
 * value: a string is 1,0 and a quoted text, and a number is 0,0 and V with no value given.
 */
#include "tools/dif_template.h"

namespace vantro::tools {
namespace {

void stringCell(std::vector<std::string>& lines, const std::string& text) {
    lines.push_back("1,0");
    lines.push_back("\"" + text + "\"");
}

void numberCell(std::vector<std::string>& lines) {
    lines.push_back("0,0");
    lines.push_back("V");
}

void beginRow(std::vector<std::string>& lines) {
    lines.push_back("-1,0");
    lines.push_back("BOT");
}

} // namespace

std::vector<std::string> difTemplateLines() {
    // VECTORS 27 and TUPLES 3 match the 27 cells in each row (title plus A to Z) and the three
    // rows.
    std::vector<std::string> lines = {"TABLE",  "0,1", "\"\"", "VECTORS", "0,27", "\"\"",
                                      "TUPLES", "0,3", "\"\"", "DATA",    "0,0",  "\"\""};
    beginRow(lines);
    stringCell(lines, "RENTALS");
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        stringCell(lines, std::string(1, letter));
    beginRow(lines);
    stringCell(lines, "# RENTALS");
    for (int c = 0; c < 26; ++c)
        numberCell(lines);
    beginRow(lines);
    stringCell(lines, "RENTALS $");
    for (int c = 0; c < 26; ++c)
        numberCell(lines);
    lines.push_back("-1,0");
    lines.push_back("EOD");
    return lines;
}

} // namespace vantro::tools
