/*
 * Checks that csvLine quotes a cell only when it holds a comma, a quote or a leading space,
 * doubling any quote inside. It also checks that splitCsvLine reads back what csvLine writes, and
 * that it reports an unclosed quote, or text after a closing quote, as an error.
 */
#include "tools/csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantro::tools {
namespace {

TEST(Csv, QuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(csvLine({"1", "SMITH, JOHN", "say \"hi\"", " lead", "plain", ""}),
              "1,\"SMITH, JOHN\",\"say \"\"hi\"\"\",\" lead\",plain,");
}

TEST(Csv, SplitsWhatItWrites) {
    const struct {
        const char* line;
        std::vector<std::string> cells;
        bool error;
    } cases[] = {
        {"a,b", {"a", "b"}, false},
        {"\"a,b\",c", {"a,b", "c"}, false},
        {"\"a\"\"b\"", {"a\"b"}, false},
        {",", {"", ""}, false},
        {"", {""}, false},
        {"a\"b,c", {"a\"b", "c"}, false},
        {"\" x \",", {" x ", ""}, false},
        {"\"abc", {}, true},
        {"\"a\"b,c", {}, true},
    };
    for (const auto& c : cases) {
        const CsvCells split = splitCsvLine(c.line);
        // A case fails when splitCsvLine's error text is empty for a bad line or set for a good
        // one; cells are compared only for good lines.
        EXPECT_EQ(!split.error.empty(), c.error) << c.line;
        if (!c.error) {
            EXPECT_EQ(split.cells, c.cells) << c.line;
        }
    }
    const std::vector<std::string> cells{"1", "A, \"B\"", " ", "\\x00"};
    EXPECT_EQ(splitCsvLine(csvLine(cells)).cells, cells);
}

} // namespace
} // namespace vantro::tools
