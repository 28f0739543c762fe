/*
 * Checks how plainNumber prints four-byte and eight-byte reals, how readNumber parses leading
 * numeric text, and how toSingle narrows to float. The cases fix the printed layout: a leading
 * space or minus sign, a trailing space, no zero before the point, and an exponent once fixed
 * notation would need more digits than the precision keeps.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace vantro::common {
namespace {

// Floats keep seven significant digits: 12345678 becomes 1.2345678, rounded to 1.234568 with an E
// exponent. Fixed notation covers 1E-07 up to 9999999.
TEST(PlainNumber, FourByteReals) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {12.0f, " 12 "},
        {-3.5f, "-3.5 "},
        {0.5f, " .5 "},
        {0.0f, " 0 "},
        {-0.0f, " 0 "},
        {0.1f, " .1 "}, // the shown digits, not the binary value
        {21.75f, " 21.75 "},
        {123456.7f, " 123456.7 "},
        {1234567.5f, " 1234568 "}, // seven significant digits
        {9999999.0f, " 9999999 "},
        {-1200.0f, "-1200 "},
        {10000000.0f, " 1E+07 "},
        {12345678.0f, " 1.234568E+07 "},
        {-0.001f, "-.001 "},
        {1e-7f, " .0000001 "},
        {1e-8f, " 1E-08 "},
        {1.5e-7f, " 1.5E-07 "},
        {std::numeric_limits<float>::max(), " 3.402823E+38 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plainNumber(c.value), c.text) << c.value;
    }
}

// Doubles keep sixteen digits and write their exponent with D. 1E15 is still fixed and 1E16 is
// not.
TEST(PlainNumber, EightByteReals) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {53.0, " 53 "},
        {999999999999999.0, " 999999999999999 "},
        {1e15, " 1000000000000000 "},
        {0.1, " .1 "},
        {static_cast<double>(0.1f), " .1000000014901161 "},
        {1.0 / 3.0, " .3333333333333333 "},
        {-1234567890123456.0, "-1234567890123456 "},
        {1e16, " 1D+16 "},
        {12345678901234567.0, " 1.234567890123457D+16 "},
        {1e-16, " .0000000000000001 "},
        {2.5e-300, " 2.5D-300 "},
        // The shortest text that reads back as the stored double, not 16 digits of it.
        {99999.99, " 99999.99 "},
        {9.995, " 9.995 "},
        {0.1 + 0.2, " .3 "}, // 17 digits to read back: rounded to 16
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plainNumber(c.value), c.text) << c.value;
    }
}

// Infinity prints as the largest finite value of its width, keeping its sign, and NaN prints as
// zero.
TEST(PlainNumber, ResultsOfFailedArithmeticStillPrint) {
    EXPECT_EQ(plainNumber(std::numeric_limits<float>::infinity()), " 3.402823E+38 ");
    EXPECT_EQ(plainNumber(-std::numeric_limits<double>::infinity()), "-1.797693134862316D+308 ");
    EXPECT_EQ(plainNumber(std::numeric_limits<double>::quiet_NaN()), " 0 ");
}

// Parsing stops at the first character that cannot continue the number: a second point, a space, a
// sign after digits, or an exponent letter with no digits, which is then dropped, so 1E+ reads 1.
// D works like E, and text with no digits reads 0.
TEST(ReadNumber, StopsWhereTheNumberEnds) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},        {"abc", 0},       {"   ", 0}, {"-", 0},     {".", 0},     {"12A", 12},
        {"12.5", 12.5}, {"  -3.5", -3.5}, {"+4", 4},  {".5", 0.5},  {"5.", 5},    {"007", 7},
        {"1.2.3", 1.2}, {"1 2", 1},       {"1-2", 1}, {"1E2", 100}, {"1e2", 100}, {"2D3", 2000},
        {"2d-1", 0.2},  {"1.5E+1x", 15},  {"1E", 1},  {"1E+", 1},   {"7E-", 7},   {"--1", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

// Overflow clamps to the largest double with the input's sign, and underflow gives 0, however long
// the digits or exponent are.
TEST(ReadNumber, HugeAndTinyInputStayFinite) {
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(readNumber(std::string(400, '9')), largest);
    EXPECT_EQ(readNumber("-" + std::string(400, '9')), -largest);
    EXPECT_EQ(readNumber("1E99999999999999999999"), largest);
    EXPECT_EQ(readNumber("0.000001E-99999999999999999999"), 0.0);
    EXPECT_EQ(readNumber("1E-400"), 0.0);
    EXPECT_EQ(readNumber("0." + std::string(400, '0') + "1"), 0.0);
    // Leading zeros and a long exponent that cancel out are still read exactly.
    EXPECT_DOUBLE_EQ(readNumber("0." + std::string(400, '0') + "25E401"), 2.5);
}

// Out-of-range doubles clamp to the float limits instead of becoming infinite.
TEST(ToSingle, ClampsToTheFloatRange) {
    const float largest = std::numeric_limits<float>::max();
    EXPECT_EQ(toSingle(1e39), largest);
    EXPECT_EQ(toSingle(-1e300), -largest);
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_EQ(toSingle(-2.675), -2.675f);
}

} // namespace
} // namespace vantro::common
