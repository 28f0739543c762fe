/*
 * Drives the field-by-field entry of one sales line through the shared line-entry routine. The
 * field table gives each field's prompt, allowed character range and width. askSalesField prompts
 * a field at its screen code, and applyField stores the answer in the sale buffer. Item and
 * customer numbers are checked against the inventory and customer files, and the record found is
 * shown on row 16. Dates and counts are written through a member pointer into the sale record.
 * After each accepted field the status text is refreshed and the whole line is redrawn.
 */
#include "sales_file_maintenance/sales_entry.h"

#include "sales_file_maintenance/sales_line.h"

#include "common/number_text.h"
#include "common/screen_text.h"
#include "common/standard_questions.h"

#include <optional>

namespace vantro::sales_file_maintenance {
namespace {

constexpr int kPromptPosition = 50; // row 1, column 51
constexpr int kFieldCount = 11;
constexpr int kItemField = 4;
constexpr int kStatusField = 5;
constexpr int kPriceField = 6;
constexpr int kCustomerField = 7;

using records::SalesItemRecord;

// Adds to the shared field shape the 16-bit sale member that a plain number field writes into. It
// is null for item, status, price and customer, which applyField handles by index instead.
struct SalesField : common::LineFieldShape {
    std::int16_t SalesItemRecord::*number; // the field a whole number goes into
};

// Entry i is field i+1, so this order must match kSalesFieldCodes and the field constants above:
// kItemField, 4, is entry 3.
constexpr std::array<SalesField, kFieldCount> kSalesFields{{
    {"Month (01-12) ", '0', '9', 2, &SalesItemRecord::soldMonth},
    {"Day (01-31)   ", '0', '9', 2, &SalesItemRecord::soldDay},
    {"Year (01-99)  ", '0', '9', 2, &SalesItemRecord::soldYear},
    {"Item  #          ", '0', '9', 4, nullptr},
    {"Status(S,C,T)", 'B', 'X', 1, nullptr},
    {"Sales Price      ", '-', '9', 7, nullptr},
    {"Customer #       ", '0', '9', 4, nullptr},
    {"# Items       ", '0', '9', 3, &SalesItemRecord::itemCount},
    {"Month (01-12) ", '0', '9', 2, &SalesItemRecord::expiryMonth},
    {"Day (01-31)   ", '0', '9', 2, &SalesItemRecord::expiryDay},
    {"Year (01-99)  ", '0', '9', 2, &SalesItemRecord::expiryYear},
}};

// A text blank-filled (or cut) to its width on the screen.
std::string fitted(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

void showItem(SalesRun& run) {
    common::writeAt(run.frame, 16, 1,
                    fitted(run.item.itemNumber, 15) + " " + fitted(run.item.description, 25));
    run.frame.screen().endLine();
}

void showCustomer(SalesRun& run) {
    common::writeAt(run.frame, 16, 1, fitted(run.customer.name, 40) + std::string(26, ' '));
    run.frame.screen().endLine();
}

// The inventory record of a typed item number: one inside the file and not deleted.
std::optional<records::InventoryRecord> findItem(SalesRun& run, double value) {
    // Record numbers run from 1 to the inventory count, so a typed 0 or a number past the end is
    // refused without a disk read.
    if (value < 1 || value > static_cast<double>(run.inventoryCount)) return std::nullopt;
    records::InventoryRecord found =
        records::readInventoryRecord(run.frame, kInventorySlot, static_cast<std::int64_t>(value));
    if (records::isDeleted(found)) return std::nullopt;
    return found;
}

bool takeItem(SalesRun& run, const std::string& typed, double value) {
    if (!typed.empty()) {
        auto found = findItem(run, value);
        if (!found) {
            common::showMessage(run.frame, typed + " not found!!!");
            return false;
        }
        run.item = std::move(*found);
        // The sale keeps only the record number; the item record stays in run.item for display.
        run.sale.itemRecordNumber = static_cast<std::int16_t>(value);
    }
    // An empty entry skips the lookup and shows again the item last looked up.
    showItem(run);
    return true;
}

bool takeCustomer(SalesRun& run, const std::string& typed, double value) {
    if (!typed.empty()) {
        auto found = records::findCustomerByNumber(run.frame, kCustomerSlot,
                                                   static_cast<std::int64_t>(value));
        if (!found) {
            common::showMessage(run.frame, "Customer #" +
                                               common::plainNumber(static_cast<float>(value)) +
                                               " not found!!!");
            return false;
        }
        run.customer = std::move(*found);
        run.sale.customerNumber = static_cast<std::int16_t>(value);
    }
    showCustomer(run);
    return true;
}

// Applies an entry of a field to the sale buffer; false to ask the field again. An
// empty entry keeps the field as it is.
bool applyField(SalesRun& run, int fieldIndex, const std::string& typed, double value) {
    switch (fieldIndex) {
    case kItemField:
        return takeItem(run, typed, value);
    case kCustomerField:
        return takeCustomer(run, typed, value);
    default:
        break;
    }
    // Enter alone keeps the stored value, so correcting a loaded sale leaves untouched fields as
    // they were.
    if (typed.empty()) return true;
    if (fieldIndex == kStatusField) {
        run.sale.status = typed[0];
    } else if (fieldIndex == kPriceField) {
        run.sale.price = common::toSingle(value);
    } else {
        // Every other index has a member pointer; for example, field 8 uses entry 7, "# Items",
        // and stores into itemCount.
        run.sale.*kSalesFields[static_cast<std::size_t>(fieldIndex - 1)].number =
            static_cast<std::int16_t>(value);
    }
    return true;
}

void askSalesField(SalesRun& run, int fieldIndex) {
    // Fields are numbered from 1, so field 1 uses entry 0 of both the table and the run's screen
    // codes.
    const auto i = static_cast<std::size_t>(fieldIndex - 1);
    common::askLineField(run.frame, run.entry, kSalesFields[i], kPromptPosition,
                         run.salesFieldCodes[i]);
}

} // namespace

void startSalesLine(SalesRun& run) {
    run.entry.promptText.clear();
    run.entry.promptPosition = kPromptPosition;
    common::writeAt(run.frame, 16, 1, common::Frame::kBlankLine);
    showSalesLine(run);
}

void enterSalesLine(SalesRun& run) {
    common::LineFields line;
    line.count = kFieldCount;
    line.promptPosition = kPromptPosition;
    line.ask = [&](int fieldIndex) { askSalesField(run, fieldIndex); };
    // A false return makes the shared routine ask the same field again. On true, the status text
    // is derived again before the redraw, so the screen matches the buffer.
    line.take = [&](int fieldIndex) {
        if (!applyField(run, fieldIndex, run.entry.entryText, run.entry.entryValue)) return false;
        unpackSale(run);
        showSalesLine(run);
        return true;
    };
    line.leave = [&] { backToMenu(run); };
    common::enterLine(run.frame, run.entry, line);
}

} // namespace vantro::sales_file_maintenance
