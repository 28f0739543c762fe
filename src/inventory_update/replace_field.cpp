#include "inventory_update/inventory_functions.h"
#include "inventory_update/record_display.h"

#include <cmath>

namespace vantro::inventory_update {
namespace {

// The real field a choice replaces; none for the tax rate.
float* realField(records::InventoryRecord& item, int choice) {
    switch (choice) {
    case kPriceA:
        return &item.priceA;
    case kPriceB:
        return &item.priceB;
    case kPriceC:
        return &item.priceC;
    case kTaxRate:
        return nullptr;
    default: // F1, and Enter alone
        return &item.unitCost;
    }
}

bool outsideCategories(const InventoryRun& run) {
    const int code = static_cast<unsigned char>(records::category(run.item));
    return code < run.range.lowCategory || code > run.range.highCategory;
}

// Exact equality, the tax rate compared as a real.
bool holdsSearchValue(InventoryRun& run) {
    const float* field = realField(run.item, run.choice);
    const float stored = field ? *field : static_cast<float>(run.item.taxRate);
    return stored == run.range.searchValue;
}

void replaceValue(InventoryRun& run) {
    float* field = realField(run.item, run.choice);
    if (field) {
        *field = run.range.replacementValue;
    } else {
        // The questions let through only values that round into the 2-byte range.
        run.item.taxRate = static_cast<std::int16_t>(std::round(run.range.replacementValue));
    }
}

} // namespace

void replaceFieldValue(InventoryRun& run) {
    const auto change = run.frame.beginBulkChange(); // every value replaced, or none
    for (std::int64_t r = run.range.startRecord; r <= run.range.endRecord; ++r) {
        if (!readItem(run, r)) continue;
        if (run.range.categoryMode && outsideCategories(run)) continue;
        showInventoryRecord(run, r);
        if (!holdsSearchValue(run)) continue;
        replaceValue(run);
        showInventoryRecord(run, r);
        writeItem(run, r);
    }
    finishRun(run);
}

} // namespace vantro::inventory_update
