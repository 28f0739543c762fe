#pragma once

#include "common/edit_mask.h"
#include "inventory_update/inventory_run.h"

#include <cstdint>

// The "INVENTORY DEPPRECIATION REPORT" on the printer. Every line passes the printer
// check; once the operator chose Ignore nothing more is printed in the run.
namespace vantro::inventory_update {

struct DepreciationReport {
    // The percentage entered, divided by 100.
    float reductionFraction = 0;
    // Sum of the values before the depreciation.
    double oldValueTotal = 0;
    int pageNumber = 1;
    int linesOnPage = 0;
    // The detail line: item number, record number, description, then cost, quantity
    // and value before and after.
    common::EditMask detailMask{"\\            \\/#### \\                      \\  ####.## #### "
                                "####.## ####.## #### ####.##"};
};

void printDepreciationHeading(InventoryRun& run, const DepreciationReport& report);
// The line of the item in the record buffer, record `recordNumber`, now depreciated
// from `oldCost`; adds its old value to the total and starts a new page after 53 lines.
void printDepreciationLine(InventoryRun& run, DepreciationReport& report, std::int64_t recordNumber,
                           float oldCost);
void printDepreciationTotals(InventoryRun& run, const DepreciationReport& report);

} // namespace vantro::inventory_update
