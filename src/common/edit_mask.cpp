/*
 * Parses a mask text once into alternating literals and fields, then formats each item through the
 * next field, cycling back to the first after the last. A number is turned into decimal digits and
 * rounded on those digits. It is then split into whole and fraction parts and given commas and a
 * "$". Finally it is right-aligned in its field, or written after "%" when too wide.
 */
#include "common/edit_mask.h"

#include <algorithm>

namespace vantro::common {

namespace {

struct FixedDigits {
    std::string whole;    // no leading zeros; empty when the whole part is 0
    std::string fraction; // exactly the decimals asked for
};

// Rounds the shown digits (not the binary value) to the decimals, halves up, so
// that 2.675 held in a float gives 2.68.
FixedDigits fixedDigits(const DecimalDigits& d, int decimals) {
    // Positions outside the stored digits read as '0'. For digits "2675" with pointPosition 1 and
    // 2 decimals, scaledPoint is 3 and scaled is "267". The next digit '5' rounds it to "268",
    // split into whole "2" and fraction "68".
    const int length = static_cast<int>(d.digits.size());
    const auto digitAt = [&](int index) {
        return index >= 0 && index < length ? d.digits[static_cast<std::size_t>(index)] : '0';
    };
    // The digits of the value times 10^decimals, whole part only.
    const int scaledPoint = d.pointPosition + decimals;
    std::string scaled;
    for (int i = 0; i < scaledPoint; ++i) {
        scaled += digitAt(i);
    }
    // A carry turns trailing 9s to 0. A carry out of every digit adds a leading 1, e.g. "999"
    // becomes "1000", and an empty scaled with a next digit of 5 or more becomes "1".
    if (digitAt(scaledPoint) >= '5') {
        std::size_t i = scaled.size();
        while (i > 0 && scaled[i - 1] == '9') {
            scaled[--i] = '0';
        }
        if (i > 0) {
            ++scaled[i - 1];
        } else {
            scaled.insert(scaled.begin(), '1');
        }
    }
    const auto fractionLength = static_cast<std::size_t>(decimals);
    // Zeros in front keep the fraction at full length: scaled "5" with 2 decimals gives whole ""
    // and fraction "05".
    if (scaled.size() < fractionLength) {
        scaled.insert(0, fractionLength - scaled.size(), '0');
    }
    const std::size_t split = scaled.size() - fractionLength;
    return {scaled.substr(0, split), scaled.substr(split)};
}

std::string withCommas(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits after it: "1234567"
        // gives "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

bool isBlankRun(std::string_view text) {
    return text.find_first_not_of(' ') == text.npos;
}

} // namespace

EditMask::EditMask(std::string_view text) {
    auto layout = std::make_shared<Layout>();
    std::string literal;
    std::size_t i = 0;
    const auto at = [&](std::size_t index) { return index < text.size() ? text[index] : '\0'; };
    // Each pass either consumes one field, closing the literal gathered so far, or copies one
    // character into that literal. So literals always ends with one more entry than fields.
    while (i < text.size()) {
        const char c = text[i];
        Field field;
        std::size_t end = i;
        if (c == '\\') {
            const std::size_t close = text.find('\\', i + 1);
            if (close != text.npos && isBlankRun(text.substr(i + 1, close - i - 1))) {
                field.isText = true;
                field.width = static_cast<int>(close - i + 1);
                end = close + 1;
            }
        } else if (c == '#' || (c == '.' && at(i + 1) == '#') || (c == '$' && at(i + 1) == '$')) {
            end = i;
            // "$$" gives two positions of width; a lone "$", or a "." not followed by "#", is
            // never a field start and stays literal.
            if (c == '$') {
                field.dollar = true;
                field.width = 2;
                end += 2;
            }
            for (;; ++end) {
                const char d = at(end);
                const char next = at(end + 1);
                if (d == '#') {
                    ++field.width;
                } else if (d == ',' && (next == '#' || next == ',' || next == '.')) {
                    ++field.width;
                    field.commas = true;
                } else {
                    break;
                }
            }
            // A point after the digit positions, or at the start of the field, turns on decimals
            // and counts the "#" after it. Decimals 0 is a point with no digits after it.
            if (at(end) == '.') {
                field.decimals = 0;
                for (++end; at(end) == '#'; ++end) {
                    ++field.decimals;
                }
            }
        }
        // No field was formed here, so the character joins the current literal.
        if (end == i) {
            literal += c;
            ++i;
            continue;
        }
        layout->literals.push_back(std::move(literal));
        literal.clear();
        layout->fields.push_back(field);
        i = end;
    }
    layout->literals.push_back(std::move(literal));
    layout_ = std::move(layout);
}

bool EditMask::enterField(std::string& out) {
    if (nextField_ == 0) {
        // The opening literal is written only at the start of a cycle. A mask with no fields
        // writes it before every item and reports false.
        out += layout_->literals.front();
    }
    return !layout_->fields.empty();
}

void EditMask::leaveField(std::string& out) {
    ++nextField_;
    out += layout_->literals[nextField_];
    // After the last field the index wraps to 0, so the next item writes the opening literal
    // again.
    if (nextField_ == layout_->fields.size()) {
        nextField_ = 0;
    }
}

void EditMask::formatText(std::string_view text, std::string& out) {
    if (!enterField(out)) {
        out += text;
        return;
    }
    const Field& field = layout_->fields[nextField_];
    if (field.isText) {
        const auto width = static_cast<std::size_t>(field.width);
        // The text is cut to the field width, or padded with blanks up to it.
        const std::string_view shown = text.substr(0, width);
        out += shown;
        out.append(width - shown.size(), ' ');
    } else {
        out += text;
    }
    leaveField(out);
}

void EditMask::formatNumber(double value, Precision precision, std::string& out) {
    if (!enterField(out)) {
        out += plainNumber(value, precision);
        return;
    }
    const Field& field = layout_->fields[nextField_];
    if (field.isText) {
        out += plainNumber(value, precision);
        leaveField(out);
        return;
    }
    const DecimalDigits d = decimalDigits(value, precision);
    const FixedDigits fixed = fixedDigits(d, std::max(field.decimals, 0));
    std::string front; // sign, "$" and whole digits
    if (d.negative) {
        front += '-';
    }
    if (field.dollar) {
        front += '$';
    }
    front += field.commas ? withCommas(fixed.whole) : fixed.whole;
    // A 0 before the point only where a position is left for it.
    if (fixed.whole.empty() && static_cast<int>(front.size()) < field.width) {
        front += '0';
    }
    const int room = field.width - static_cast<int>(front.size());
    // Negative room means the front does not fit: 12345 in "###" writes "%12345". A negative value
    // needs its "-" in the width, so -5 in "###" writes " -5".
    if (room >= 0) {
        out.append(static_cast<std::size_t>(room), ' ');
    } else {
        out += '%';
    }
    out += front;
    // A field without a point (decimals -1) writes no point and no fraction.
    if (field.decimals >= 0) {
        out += '.';
        out += fixed.fraction;
    }
    leaveField(out);
}

} // namespace vantro::common
