#pragma once

#include <string>
#include <string_view>

namespace vantro::common {

// A real is shown with the significant digits of the type it is held in.
enum class Precision { Single, Double };

// A value rounded to the significant digits it is shown with (7 for Single, 16 for
// Double): value = 0.digits * 10^pointPosition. digits has no leading or trailing
// zeros and is empty for 0 (2.675 is "2675", 1; 0.0025 is "25", -2).
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int pointPosition = 0;
};

DecimalDigits decimalDigits(double value, Precision precision);

// The plain number form: a blank or "-", the digits, one blank. " 12 ", "-3.5 ", " .5 ".
std::string plainNumber(double value, Precision precision);
std::string plainNumber(float value);  // Single
std::string plainNumber(double value); // Double

// The number at the start of typed text: leading blanks, a sign, digits, a point and
// an exponent (E or D, a sign, digits); reading stops at the first character that
// cannot continue it. No number gives 0; a value beyond the double range gives the
// largest double of its sign.
double readNumber(std::string_view text);

// Narrows to a 4-byte real, rounding to nearest; beyond the float range gives the
// largest float of that sign.
float toSingle(double value);

} // namespace vantro::common
