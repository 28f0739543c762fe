/*
 * Shows and edits the customer form. kFormFields gives each editable field its row, length, kind
 * and record member. showField draws a field from run.customer, askField sets up run.entry for it,
 * and takeField checks and stores what was typed. enterCustomerForm hands ask and take callbacks
 * to common::enterLine, which walks the fields in order. Escape at the name unwinds through a
 * LeaveForm exception.
 */
#include "customer_maintenance/customer_form.h"

#include "common/print_line.h"
#include "common/screen_text.h"
#include "common/standard_questions.h"
#include "records/byte_fields.h"
#include "records/key_index.h"

#include <array>
#include <optional>
#include <string>

namespace vantro::customer_maintenance {
namespace {

using records::CustomerRecord;

// Selects takeField's check: Name must start with a letter, Telephone must be seven digits,
// TaxNumber must be at most 999, and Text is stored as typed.
enum class FieldKind { Name, Text, Telephone, TaxNumber };

// One field of the form: its label, row, length, the characters it takes, and the
// member of the record it fills (a text or a 2-byte number).
struct FormField {
    const char* label;
    int row;
    int length;
    FieldKind kind;
    // Every entry of kFormFields sets exactly one of text and number: the two tax numbers use
    // number, all others use text.
    std::string CustomerRecord::*text = nullptr;
    std::int16_t CustomerRecord::*number = nullptr;
};

// Escape at the name: the form is left without saving.
struct LeaveForm {};

// Four digits can be typed, so 1000 to 9999 get past the entry and are refused by takeField.
constexpr int kHighestTaxNumber = 999;
constexpr int kTaxNumberLength = 4;

const std::array<FormField, 10> kFormFields{{
    {"Customer Name", 4, 40, FieldKind::Name, &CustomerRecord::name},
    {"Box or Street", 5, 25, FieldKind::Text, &CustomerRecord::boxOrStreet},
    {"City & Prov.", 6, 19, FieldKind::Text, &CustomerRecord::cityProv},
    {"Postal/Zip Code", 7, 6, FieldKind::Text, &CustomerRecord::postalCode},
    {"Telephone #", 8, 8, FieldKind::Telephone, &CustomerRecord::telephone},
    {"Tax #", 9, kTaxNumberLength, FieldKind::TaxNumber, nullptr, &CustomerRecord::taxNumber},
    {"Tax # part 2", 10, kTaxNumberLength, FieldKind::TaxNumber, nullptr,
     &CustomerRecord::taxNumberPart2},
    {"Remarks 1", 11, 8, FieldKind::Text, &CustomerRecord::remarks1},
    {"Remarks 2", 12, 30, FieldKind::Text, &CustomerRecord::remarks2},
    {"Remarks 3", 13, 8, FieldKind::Text, &CustomerRecord::remarks3},
}};

std::string label(const FormField& field) {
    std::string text = field.label;
    // Pads or cuts the label to 17 characters so the value starts at column 18.
    text.resize(kValueColumn - 1, ' ');
    return text;
}

// The text as typed: trailing blanks and zero bytes left off.
std::string trimmed(const std::string& text) {
    return std::string(records::withoutTrailingFill(text));
}

std::string shownValue(const CustomerRecord& c, const FormField& field) {
    if (field.text) return trimmed(c.*field.text);
    return std::to_string(c.*field.number);
}

void showField(MaintenanceRun& run, const FormField& field) {
    std::string value = shownValue(run.customer, field);
    // One blank past the field length, so a shorter value fully covers an older, longer one.
    value.resize(static_cast<std::size_t>(field.length) + 1, ' ');
    common::writeAt(run.frame, field.row, 1, label(field) + value);
}

bool isDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Seven digits typed with or without the dash, as NNN-NNNN.
std::optional<std::string> telephoneNumber(const std::string& typed) {
    std::string digits = typed;
    // Both 5551234 and 555-1234 reduce to 5551234 here, and either comes back as 555-1234.
    if (digits.size() == 8 && digits[3] == '-') digits.erase(3, 1);
    if (digits.size() != 7 || !isDigits(digits)) return std::nullopt;
    return digits.substr(0, 3) + "-" + digits.substr(3);
}

// Takes the typed text into the field; the message when it is refused.
std::optional<std::string> takeField(CustomerRecord& c, const FormField& field,
                                     const std::string& typed) {
    const std::string text = trimmed(typed);
    switch (field.kind) {
    case FieldKind::Name:
        // keyLetterIndex 0 marks a first character that is not a letter; an accepted name is
        // stored in capitals.
        if (text.empty() || records::keyLetterIndex(text.front()) == 0)
            return "THE NAME MUST START WITH A LETTER !!!";
        c.name = records::upperCase(text);
        return std::nullopt;
    case FieldKind::Telephone:
        // Typed blanks trim to nothing, which clears the telephone.
        if (text.empty()) {
            c.telephone.clear();
        } else if (auto number = telephoneNumber(text)) {
            c.telephone = *number;
        } else {
            return "TELEPHONE # IS 7 DIGITS, AS 5551234 OR 555-1234 !!!";
        }
        return std::nullopt;
    case FieldKind::TaxNumber: {
        // askField limits these fields to the characters 0 to 9, and an empty entry counts as 0;
        // e.g. 1200 is refused and 0045 is stored as 45.
        const int value = text.empty() ? 0 : std::stoi(text);
        if (value > kHighestTaxNumber) return "TAX # MUST BE 0 TO 999 !!!";
        c.*field.number = static_cast<std::int16_t>(value);
        return std::nullopt;
    }
    case FieldKind::Text:
        break;
    }
    c.*field.text = text;
    return std::nullopt;
}

void askField(MaintenanceRun& run, const FormField& field) {
    // Tax numbers accept only 0 to 9; every other field accepts the printable range from blank to
    // tilde.
    const bool digits = field.kind == FieldKind::TaxNumber;
    // Enter alone keeps the value; say what it is while the field is being typed.
    common::writeAt(run.frame, kHintRow, 1, common::Frame::kBlankLine);
    common::writeAt(run.frame, kHintRow, 1, "Enter keeps: " + shownValue(run.customer, field));
    run.entry = common::FieldEntry{
        .fieldLength = field.length,
        .promptText = label(field),
        .promptPosition = screenCode(field.row, 1),
        .fieldPosition = screenCode(field.row, kValueColumn),
        .lowestCharacter = digits ? double{'0'} : double{' '},
        .highestCharacter = digits ? double{'9'} : double{'~'},
        .leadCharacter = 0,
    };
    run.entry.enterField(run.frame);
}

} // namespace

void showCustomerForm(MaintenanceRun& run) {
    common::Frame& frame = run.frame;
    common::writeAt(frame, kNumberRow, 1, "Customer #       ");
    // Record number 0 stands for a customer not yet in the file, as addCustomer sets it.
    if (run.customerNumber == 0) {
        frame.screen().write("(new)");
    } else {
        common::PrintLine(frame.display())
            .mask(kCustomerNumberMask)
            .number(static_cast<float>(run.customerNumber))
            .cont();
    }
    for (const FormField& field : kFormFields)
        showField(run, field);
    common::writeAt(frame, kBalanceRow, 1, "Balance          ");
    common::PrintLine(frame.display()).mask(kBalanceMask).number(run.customer.balance).cont();
}

bool enterCustomerForm(MaintenanceRun& run) {
    // Stays true unless leave runs, so an enterLine that returns normally counts as accepted.
    bool accepted = true;
    const common::LineFields form{
        .count = static_cast<int>(kFormFields.size()),
        .promptPosition = screenCode(kFormFields.front().row, 1),
        .ask = [&](int index) { askField(run, kFormFields[static_cast<std::size_t>(index - 1)]); },
        .take =
            [&](int index) {
                const FormField& field = kFormFields[static_cast<std::size_t>(index - 1)];
                const std::string& typed = run.entry.entryText;
                // Enter alone leaves the record untouched, except that a new customer cannot leave
                // the name empty.
                if (!typed.empty()) {
                    if (auto refusal = takeField(run.customer, field, typed)) {
                        common::showMessage(run.frame, *refusal);
                        // takeField assigns nothing on refusal, so this redraws the value the
                        // record still holds.
                        showField(run, field);
                        return false;
                    }
                } else if (field.kind == FieldKind::Name && trimmed(run.customer.name).empty()) {
                    common::showMessage(run.frame, "THE NAME MUST START WITH A LETTER !!!");
                    return false;
                }
                common::writeAt(run.frame, kMessageRow, 1, common::Frame::kBlankLine);
                showField(run, field);
                return true;
            },
        .leave =
            [&] {
                accepted = false;
                // The exception carries control out of enterLine straight to the catch below.
                throw LeaveForm{};
            },
    };
    try {
        common::enterLine(run.frame, run.entry, form);
    } catch (const LeaveForm&) {
    }
    // The hint is wiped whether the form was accepted or left.
    common::writeAt(run.frame, kHintRow, 1, common::Frame::kBlankLine);
    return accepted;
}

} // namespace vantro::customer_maintenance
