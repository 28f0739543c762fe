/*
 * Draws the item form and runs the entry of its fields. One table, kTypedFields, drives both; it
 * gives each field's place, width, allowed characters, mask and record-layout name. Values are
 * read from and written to the InventoryRecord through the layout's member pointers, found by name
 * with specOf. enterItemFields hands the table to enterLine, checks each entry with refusal before
 * taking it, and records which fields were typed. withTypedFields then builds the record to write
 * from those fields alone; the sold figures are drawn but never asked.
 */
#include "inventory_menu/item_form.h"

#include "common/colours.h"
#include "common/edit_mask.h"
#include "common/number_text.h"
#include "common/screen_text.h"
#include "common/standard_questions.h"
#include "inventory_menu/item_rules.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <variant>

namespace vantro::inventory_menu {
namespace {

using records::InventoryRecord;

// A value stands this many columns right of its label's first column.
constexpr int kValueOffset = 19;
// Labels stand at column 1 or 42, so their values fall at columns 20 and 61.
constexpr int kLeftColumn = 1;
constexpr int kRightColumn = 42;
constexpr int kRecordNumberRow = 3;
// The dollars of a sold line stand 7 columns right of its units, at column 27.
constexpr int kSoldColumnGap = 7;

constexpr const char* kCountMask = "######";
constexpr const char* kAmountMask = "######.##";
constexpr const char* kVendorMask = "######";

// The largest value a 2-byte count can hold, 32767, as the refusal text says.
constexpr int kLargestCount = std::numeric_limits<std::int16_t>::max();
constexpr int kLargestTaxRate = 99;

// Counts are 2-byte integers, amounts and the vendor number 4-byte reals.
enum class Kind { Text, Count, Real };

// One typed field of the form. Its name must match a field of records::inventoryRecordFields,
// since specOf dereferences its search result without a check.
struct FormField {
    std::string_view name; // the field of the record layout
    const char* label;
    Kind kind;
    int row;
    int column; // of the label
    int length; // characters typed
    // lowest and highest bound the characters the entry accepts: printable characters for text and
    // digits for counts, while amounts start at '.' so a decimal point can be typed.
    char lowest;
    char highest;
    const char* mask; // numbers only
};

constexpr char kFirstText = ' ';
constexpr char kLastText = '~';

// clang-format off
constexpr std::array<FormField, kTypedFieldCount> kTypedFields{{
    {"itemNumber",      "Stock/Item Number", Kind::Text,  4,  kLeftColumn,  15, kFirstText, kLastText, nullptr},
    {"description",     "Description",       Kind::Text,  5,  kLeftColumn,  25, kFirstText, kLastText, nullptr},
    {"quantityInStock", "Quantity In Stock", Kind::Count, 6,  kLeftColumn,  5,  '0', '9', kCountMask},
    {"serialRemarks",   "Serial#-Remarks",   Kind::Text,  7,  kLeftColumn,  18, kFirstText, kLastText, nullptr},
    {"taxRate",         "Tax Rate",          Kind::Count, 8,  kLeftColumn,  3,  '0', '9', kCountMask},
    {"quantityOnOrder", "# On Order",        Kind::Count, 9,  kLeftColumn,  5,  '0', '9', kCountMask},
    {"reorderPoint",    "Re-order Point",    Kind::Count, 10, kLeftColumn,  5,  '0', '9', kCountMask},
    {"reorderQuantity", "Re-order Qty",      Kind::Count, 11, kLeftColumn,  5,  '0', '9', kCountMask},
    {"vendorNumber",    "Vendor#",           Kind::Real,  6,  kRightColumn, 6,  '0', '9', kVendorMask},
    {"unitCost",        "Unit Cost",         Kind::Real,  7,  kRightColumn, 9,  '.', '9', kAmountMask},
    {"highQuantity",    "High Qty",          Kind::Count, 8,  kRightColumn, 5,  '0', '9', kCountMask},
    {"priceA",          "Retail Price A",    Kind::Real,  9,  kRightColumn, 9,  '.', '9', kAmountMask},
    {"priceB",          "Retail Price B",    Kind::Real,  10, kRightColumn, 9,  '.', '9', kAmountMask},
    {"priceC",          "Retail Price C",    Kind::Real,  11, kRightColumn, 9,  '.', '9', kAmountMask},
    {"dollarUnit",      "$ Unit",            Kind::Real,  12, kRightColumn, 9,  '.', '9', kAmountMask},
}};
// clang-format on

// The figures the sales bring in: shown, never typed.
struct SoldLine {
    const char* label;
    int row;
    // Member pointers to the line's two figures, read for display only.
    std::int16_t InventoryRecord::*units;
    float InventoryRecord::*dollars;
};
constexpr std::array<SoldLine, 2> kSoldLines{{
    {"MTD Units/$ Sold", 12, &InventoryRecord::mtdUnitsSold, &InventoryRecord::mtdSalesAmount},
    {"YTD Units/$ Sold", 13, &InventoryRecord::ytdUnitsSold, &InventoryRecord::ytdSalesAmount},
}};

// Table positions that refusal treats specially; they must follow the order of kTypedFields.
constexpr std::size_t kItemNumberField = 0;
constexpr std::size_t kDescriptionField = 1;
constexpr std::size_t kTaxRateField = 4;
// These tie kStockField and kOnOrderField from the header to the table's rows, so a reordered
// table fails to compile instead of pointing them at other fields.
static_assert(kTypedFields[kStockField].name == "quantityInStock");
static_assert(kTypedFields[kOnOrderField].name == "quantityOnOrder");

using FieldSpec = records::FieldSpec<InventoryRecord>;

// Looks up the record-layout entry by field name; the name must be present.
const FieldSpec& specOf(std::string_view name) {
    return *std::ranges::find(records::inventoryRecordFields, name, &FieldSpec::name);
}

// A number as the edit mask lays it out, at single precision, the precision of the record's 4-byte
// reals.
std::string masked(const char* mask, double value) {
    common::EditMask editMask(mask);
    std::string out;
    editMask.formatNumber(value, common::Precision::Single, out);
    return out;
}

// Pads with blanks or cuts to exactly width characters, so a short value also wipes whatever a
// longer one left on screen.
std::string fitted(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// spec.member is a variant of member pointers. The visit picks text or number by the member's
// type: texts are fitted to the layout width, and numbers go through the field's mask.
std::string valueText(const FormField& field, const InventoryRecord& item) {
    const FieldSpec& spec = specOf(field.name);
    return std::visit(
        [&](auto member) -> std::string {
            const auto& value = item.*member;
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::string>)
                return fitted(value, spec.width);
            else
                return masked(field.mask, static_cast<double>(value));
        },
        spec.member);
}

void writeValue(InventoryMenuRun& run, const FormField& field) {
    run.frame.screen().setForeground(common::colour::kAnswer);
    common::writeAt(run.frame, field.row, field.column + kValueOffset, valueText(field, run.item));
}

// Puts a typed entry into the item buffer.
void takeEntry(InventoryMenuRun& run, const FormField& field) {
    std::visit(
        [&](auto member) {
            auto& value = run.item.*member;
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::string>)
                value = run.entry.entryText;
            else if constexpr (std::is_same_v<Value, float>)
                value = common::toSingle(run.entry.entryValue);
            else if constexpr (std::is_same_v<Value, std::int16_t>)
                value = static_cast<std::int16_t>(run.entry.entryValue);
        },
        specOf(field.name).member);
}

// Why the entry of a field cannot be taken; empty when it can.
std::string refusal(InventoryMenuRun& run, std::size_t index) {
    // typed is false when Enter kept the value already on the form.
    const bool typed = !run.entry.entryText.empty();
    const double value = run.entry.entryValue;
    // An item number kept by Enter is the item's own; a new item must have one.
    if (index == kItemNumberField && (typed || run.item.itemNumber.empty()))
        return itemNumberRefusal(run, typed ? run.entry.entryText : run.item.itemNumber);
    // The description is checked even when it is kept, so Enter cannot pass over an item whose
    // description is blank.
    if (index == kDescriptionField)
        return descriptionRefusal(typed ? run.entry.entryText : run.item.description);
    // Past this point only typed numbers are checked; a kept number is already in the record.
    if (!typed) return {};
    // Tax rate is tested before the general count limit, so 150 gets the tax message instead of
    // passing as a count.
    if (index == kTaxRateField && value > kLargestTaxRate) return "TAX RATE 0 TO 99 !!!";
    if (kTypedFields[index].kind == Kind::Count && value > kLargestCount)
        return "0 TO 32767 !!!";
    return {};
}

// Each field is asked on the question row, with the field's label as its prompt and its own width
// and character range.
void askField(InventoryMenuRun& run, const FormField& field) {
    run.entry = common::FieldEntry{
        .fieldLength = field.length,
        .promptText = common::promptLine(field.label),
        .promptPosition = kQuestionPromptCode,
        .fieldPosition = kQuestionFieldCode,
        .lowestCharacter = static_cast<double>(field.lowest),
        .highestCharacter = static_cast<double>(field.highest),
        .leadCharacter = 0,
    };
    run.entry.enterField(run.frame);
}

} // namespace

void drawItemForm(InventoryMenuRun& run) {
    run.frame.screen().setForeground(common::colour::kText);
    common::writeAt(run.frame, kRecordNumberRow, kLeftColumn, "Record #");
    // Labels only, in the text colour; showItemValues draws the values in the answer colour.
    for (const FormField& field : kTypedFields)
        common::writeAt(run.frame, field.row, field.column, field.label);
    for (const SoldLine& line : kSoldLines)
        common::writeAt(run.frame, line.row, kLeftColumn, line.label);
}

void showItemValues(InventoryMenuRun& run) {
    run.frame.screen().setForeground(common::colour::kAnswer);
    // The record number goes through the count mask like the counts.
    common::writeAt(run.frame, kRecordNumberRow, kLeftColumn + kValueOffset,
                    masked(kCountMask, static_cast<double>(run.itemRecord)));
    for (const FormField& field : kTypedFields)
        writeValue(run, field);
    for (const SoldLine& line : kSoldLines) {
        const int column = kLeftColumn + kValueOffset;
        // The sold figures come straight from the record; no entry writes them.
        common::writeAt(run.frame, line.row, column, masked(kCountMask, run.item.*line.units));
        common::writeAt(run.frame, line.row, column + kSoldColumnGap,
                        masked(kAmountMask, run.item.*line.dollars));
    }
}

TypedFields enterItemFields(InventoryMenuRun& run, const char* leaveTo) {
    TypedFields typed;
    common::LineFields line;
    line.count = static_cast<int>(kTypedFields.size());
    line.promptPosition = kQuestionPromptCode;
    // enterLine numbers fields from 1 and the table from 0, hence fieldIndex - 1.
    line.ask = [&](int fieldIndex) {
        askField(run, kTypedFields[static_cast<std::size_t>(fieldIndex - 1)]);
    };
    line.take = [&](int fieldIndex) {
        const auto index = static_cast<std::size_t>(fieldIndex - 1);
        const FormField& field = kTypedFields[index];
        // A refused entry shows its reason and returns false, leaving the item buffer and typed
        // unchanged.
        if (const std::string refused = refusal(run, index); !refused.empty()) {
            showMessage(run, refused);
            return false;
        }
        // Only a non-empty entry is taken and marked typed. Enter alone keeps the buffer's value
        // and leaves its bit clear, so withTypedFields keeps that field's bytes as read.
        if (!run.entry.entryText.empty()) {
            takeEntry(run, field);
            typed.set(index);
        }
        // The value is redrawn either way, so a kept value is shown in its masked form too.
        writeValue(run, field);
        showMessage(run, "");
        // After the last field, the question row and everything below it through row 16 are
        // cleared.
        if (index + 1 == kTypedFields.size()) clearFromRow(run, kQuestionRow);
        return true;
    };
    // Leaving the line hands over to leaveTo instead of returning.
    line.leave = [&] { handOver(run, leaveTo); };
    common::enterLine(run.frame, run.entry, line);
    return typed;
}

RecordBytes withTypedFields(const RecordBytes& read, const records::InventoryRecord& item,
                            const TypedFields& typed) {
    // The whole item is encoded once, and only the typed fields' byte ranges are copied over the
    // bytes as read. E.g. with only Unit Cost typed, every byte outside its offset and width keeps
    // what the file held.
    const RecordBytes entered = records::encodeInventoryRecord(item);
    RecordBytes bytes = read;
    for (std::size_t i = 0; i < kTypedFields.size(); ++i) {
        if (!typed.test(i)) continue;
        const FieldSpec& spec = specOf(kTypedFields[i].name);
        std::copy_n(entered.begin() + static_cast<std::ptrdiff_t>(spec.offset), spec.width,
                    bytes.begin() + static_cast<std::ptrdiff_t>(spec.offset));
    }
    return bytes;
}

} // namespace vantro::inventory_menu
