#include "common/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <span>

namespace vantro::common {

namespace {

int significantDigits(Precision precision) {
    return precision == Precision::Single ? 7 : 16;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// "d.dddde+XX", correctly rounded and free of the locale. A 4-byte real keeps its 7
// significant digits; an 8-byte real is the shortest text that reads back as the same
// double, rounded to 16 digits only where that takes 17 (99999.99, not
// 99999.99000000001).
std::string_view scientificText(double magnitude, Precision precision, std::span<char, 40> buffer) {
    const auto text = [&](std::to_chars_result written) {
        return std::string_view(buffer.data(),
                                static_cast<std::size_t>(written.ptr - buffer.data()));
    };
    const int most = significantDigits(precision);
    if (precision == Precision::Double) {
        const std::string_view shortest =
            text(std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                               std::chars_format::scientific));
        const std::size_t mantissaLength = shortest.find('e');
        const std::size_t digits = mantissaLength > 1 ? mantissaLength - 1 : 1;
        if (digits <= static_cast<std::size_t>(most)) return shortest;
    }
    return text(std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                              std::chars_format::scientific, most - 1));
}

// A whole number with no more digits than the precision shows: counts, record
// numbers and most prices, the common case.
bool isSmallWhole(double magnitude, Precision precision) {
    const double limit = precision == Precision::Single ? 1e7 : 1e15;
    return magnitude < limit && magnitude == std::floor(magnitude);
}

} // namespace

DecimalDigits decimalDigits(double value, Precision precision) {
    DecimalDigits result;
    if (std::isnan(value) || value == 0.0) {
        return result;
    }
    result.negative = value < 0.0;
    double magnitude = std::fabs(value);
    if (std::isinf(magnitude)) {
        // An overflowed result shows as the largest value, as the old machines did.
        magnitude = precision == Precision::Single ? std::numeric_limits<float>::max()
                                                   : std::numeric_limits<double>::max();
    }
    char buffer[40];
    if (isSmallWhole(magnitude, precision)) {
        // Exact as it stands: its digits need no rounding.
        const auto written =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(magnitude));
        result.pointPosition = static_cast<int>(written.ptr - buffer);
        result.digits.assign(buffer, written.ptr);
        result.digits.erase(result.digits.find_last_not_of('0') + 1);
        return result;
    }
    const std::string_view text = scientificText(magnitude, precision, buffer);
    const std::size_t e = text.find('e');
    for (const char c : text.substr(0, e)) {
        if (c != '.') {
            result.digits.push_back(c);
        }
    }
    result.digits.erase(result.digits.find_last_not_of('0') + 1);
    int exponent = 0;
    std::from_chars(text.data() + e + 2, text.data() + text.size(), exponent);
    result.pointPosition = (text[e + 1] == '-' ? -exponent : exponent) + 1;
    return result;
}

std::string plainNumber(double value, Precision precision) {
    if (isSmallWhole(std::fabs(value), precision)) {
        // Its digits as they stand, the form every count and record number takes.
        char buffer[24];
        buffer[0] = value < 0 ? '-' : ' ';
        char* end = std::to_chars(buffer + 1, buffer + sizeof buffer - 1,
                                  static_cast<std::int64_t>(std::fabs(value)))
                        .ptr;
        *end++ = ' ';
        return std::string(buffer, end);
    }
    const DecimalDigits d = decimalDigits(value, precision);
    std::string out = d.negative ? "-" : " ";
    if (d.digits.empty()) {
        return out + "0 ";
    }
    const int length = static_cast<int>(d.digits.size());
    const int point = d.pointPosition;
    const int most = significantDigits(precision);
    // Written without exponent when that takes no more digit positions than the
    // precision has: 9999999 and .0000001 plainly, 10000000 and .00000001 not.
    const bool plain = point > 0 ? point <= most : length - point <= most;
    if (plain && point >= length) {
        out += d.digits;
        out.append(static_cast<std::size_t>(point - length), '0');
    } else if (plain && point > 0) {
        out += d.digits.substr(0, static_cast<std::size_t>(point));
        out += '.';
        out += d.digits.substr(static_cast<std::size_t>(point));
    } else if (plain) {
        out += '.';
        out.append(static_cast<std::size_t>(-point), '0');
        out += d.digits;
    } else {
        out += d.digits[0];
        if (length > 1) {
            out += '.';
            out += d.digits.substr(1);
        }
        const int exponent = point - 1;
        out += precision == Precision::Single ? 'E' : 'D';
        out += exponent < 0 ? '-' : '+';
        const std::string digits = std::to_string(std::abs(exponent));
        if (digits.size() < 2) {
            out += '0';
        }
        out += digits;
    }
    return out + ' ';
}

std::string plainNumber(float value) {
    return plainNumber(value, Precision::Single);
}

std::string plainNumber(double value) {
    return plainNumber(value, Precision::Double);
}

double readNumber(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) {
        return 0.0;
    }
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    // Collect "digits.digits" and note where the first significant digit stands
    // relative to the point, to tell an overflow from an underflow.
    std::string mantissa;
    bool seenPoint = false;
    bool seenSignificant = false;
    long long magnitudeOrder = 0;
    for (; i < text.size() && (isDigit(text[i]) || (text[i] == '.' && !seenPoint)); ++i) {
        const char c = text[i];
        mantissa.push_back(c);
        if (c == '.') {
            seenPoint = true;
        } else if (c != '0' || seenSignificant) {
            seenSignificant = true;
            magnitudeOrder += seenPoint ? 0 : 1;
        } else if (seenPoint) {
            --magnitudeOrder; // a zero between the point and the first significant digit
        }
    }
    if (!seenSignificant) {
        return 0.0;
    }
    constexpr long long exponentLimit = 1'000'000'000;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        for (; j < text.size() && isDigit(text[j]); ++j) {
            exponent = std::min(exponent * 10 + (text[j] - '0'), exponentLimit);
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    const std::string number = mantissa + 'e' + std::to_string(exponent);
    double value = 0.0;
    const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) {
        value = magnitudeOrder + exponent > 0 ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative ? -value : value;
}

float toSingle(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    if (value > largest) {
        return std::numeric_limits<float>::max();
    }
    if (value < -largest) {
        return -std::numeric_limits<float>::max();
    }
    return static_cast<float>(value);
}

} // namespace vantro::common
