#pragma once

#include "inventory_update/inventory_run.h"

namespace vantro::inventory_update {

// Figures shown beside an item's fields, worked out in 4-byte reals as the screen
// shows them. A zero average cost and a zero price C count as 1 here only; the
// record keeps its stored values.
struct DerivedFigures {
    float averageCost = 1;
    float turnOver = 0;
    float priceCForDisplay = 1;
    float marginPercent = 0;
    float grossMargin = 0;
    float averageRetail = 0;
    float marginDollars = 0;
};

DerivedFigures deriveFigures(const records::InventoryRecord& item);

// The labels of the record display, drawn once before a function's first record.
void drawRecordLabels(InventoryRun& run);

// The record buffer's fields and derived figures beside the labels, as they are now.
void showInventoryRecord(InventoryRun& run, std::int64_t recordNumber);

} // namespace vantro::inventory_update
