#include "common/edit_mask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantro::common {
namespace {

struct Item {
    enum class Kind { Single, Double, Text } kind;
    double number = 0;
    std::string text;
};

Item s(float value) {
    return {Item::Kind::Single, value, {}};
}
Item d(double value) {
    return {Item::Kind::Double, value, {}};
}
Item t(std::string text) {
    return {Item::Kind::Text, 0, std::move(text)};
}

std::string format(std::string_view maskText, const std::vector<Item>& items) {
    EditMask mask(maskText);
    std::string out;
    for (const Item& item : items) {
        switch (item.kind) {
        case Item::Kind::Single:
            mask.formatNumber(item.number, Precision::Single, out);
            break;
        case Item::Kind::Double:
            mask.formatNumber(item.number, Precision::Double, out);
            break;
        case Item::Kind::Text:
            mask.formatText(item.text, out);
            break;
        }
    }
    return out;
}

struct Case {
    const char* mask;
    std::vector<Item> items;
    const char* expected;
};

TEST(EditMask, WritesItemsAsAReportLine) {
    const Case cases[] = {
        // Digit positions, the point and rounding.
        {"####.##", {s(3.456f)}, "   3.46"},
        {"####.##", {s(-3.456f)}, "  -3.46"},
        {"####.##", {s(0.0f)}, "   0.00"},
        {"####.##", {s(0.5f)}, "   0.50"},
        {"####", {s(1234.5f)}, "1235"},
        {"####", {s(-2.5f)}, "  -3"},
        {"##.", {s(12.0f)}, "12."},
        {".###", {s(0.25f)}, ".250"},
        {".###", {s(0.0f)}, ".000"},
        // Halves go away from zero, from the shown digits rather than the binary value.
        {"#.##", {s(2.675f)}, "2.68"},
        {"#.##", {d(2.675)}, "2.68"},
        {"#.##", {d(1.005)}, "1.01"},
        {"##.##", {d(9.995)}, "10.00"}, // from "9.995", not 16 digits of the double
        {"##.##", {s(-2.675f)}, "-2.68"},
        {"##########.##", {d(1234567.891)}, "   1234567.89"},
        {"##########.##", {s(1234567.891f)}, "   1234568.00"},
        // The sign needs a free position; a 0 before the point only where there is room.
        {"##", {s(-5.0f)}, "-5"},
        {"##", {s(-10.0f)}, "%-10"},
        {"#.##", {s(-0.5f)}, "-.50"},
        {"##.##", {s(-0.5f)}, "-0.50"},
        {"##.##", {d(-0.001)}, "-0.00"},
        {".##", {s(-0.5f)}, "%-.50"},
        // Overflow: "%" and the whole value in the field's layout.
        {"####.##", {s(12345.6f)}, "%12345.60"},
        {"##.##", {s(99.999f)}, "%100.00"},
        {".##", {s(0.999f)}, "%1.00"},
        {"#,###.##", {d(1234567)}, "%1,234,567.00"},
        // Thousands commas count as digit positions.
        {"#,###.##", {s(1234.5f)}, "1,234.50"},
        {"#,###.##", {s(999.0f)}, "  999.00"},
        {"####,.##", {s(2405.39f)}, "2,405.39"},
        {"$#,###,###.##", {d(1234.5)}, "$    1,234.50"},
        {"$#,###,###.##", {d(-1234.5)}, "$   -1,234.50"},
        // Floating dollar: "$$" is two positions, one of them the "$".
        {"$$##,###.##", {s(1234.5f)}, "  $1,234.50"},
        {"$$##,###.##", {s(0.0f)}, "      $0.00"},
        {"$$##,###.##", {s(-5.0f)}, "     -$5.00"},
        {"$$##,###.##", {d(999999.99)}, "$999,999.99"},
        {"$$##,###.##", {d(-99999.99)}, "-$99,999.99"},
        {"$$##,###.##", {d(1000000)}, "%$1,000,000.00"},
        {"$$##,###.##", {d(-100000)}, "%-$100,000.00"},
        {"$$#,###.##", {s(25.5f)}, "    $25.50"},
        // Text fields: as wide as from backslash to backslash.
        {"\\ \\", {t("ABCDE")}, "ABC"},
        {"\\ \\", {t("A")}, "A  "},
        {"\\\\", {t("-")}, "- "},
        {"\\    \\", {t("")}, "      "},
        // Literals between fields, and after the last item up to the next field.
        {"##/##", {s(7.0f), s(4.0f)}, " 7/ 4"},
        {"##/##", {s(7.0f)}, " 7/"},
        {"###.##%", {s(12.345f)}, " 12.35%"},
        {"##\\\\", {s(7.0f), t("-")}, " 7- "},
        {"Total ####", {s(12.0f)}, "Total   12"},
        {"\\ \\a/b\\x", {t("Jul")}, "Jula/b\\x"},
        // More items than fields: the mask again from its start.
        {"##/##", {s(7.0f), s(4.0f), s(5.0f)}, " 7/ 4 5/"},
        {"<##>", {s(1.0f), s(2.0f)}, "< 1>< 2>"},
        // An item that meets a field of the other kind is written as it is.
        {"####", {t("AB")}, "AB"},
        {"\\  \\", {s(12.0f)}, " 12 "},
        {"no field", {s(5.0f), t("x")}, "no field 5 no fieldx"},
        // A line as the category report writes it.
        {"\\ \\      #### .###  #,###.##    #### .###  #,###.##",
         {t("A"), s(12.0f), s(0.25f), s(1234.5f), s(3.0f), s(0.1f), s(99.5f)},
         "A          12 .250  1,234.50       3 .100     99.50"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format(c.mask, c.items), c.expected) << "mask \"" << c.mask << '"';
    }
}

TEST(EditMask, RestartGoesBackToTheFirstField) {
    EditMask mask("##/##");
    std::string out;
    mask.formatNumber(7, Precision::Single, out);
    mask.restart();
    mask.formatNumber(8, Precision::Single, out);
    EXPECT_EQ(out, " 7/ 8/");
}

} // namespace
} // namespace vantro::common
