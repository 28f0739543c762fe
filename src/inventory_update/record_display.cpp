/*
 * Draws an inventory record on the screen: thirteen labels down column 1 on rows 2 to 14, and
 * beside them the record's stored fields with figures derived from them. The labels are drawn
 * apart from the values, so the values can be redrawn record after record over the same labels.
 * The record shown is whatever run.item holds. Each figure goes through showFigure, which formats
 * it through an edit mask and caches the text per screen cell in run.shownFigures. A figure whose
 * mask and value match what that cell last showed is written again without formatting.
 */
#include "inventory_update/record_display.h"

#include "common/colours.h"
#include "common/print_line.h"
#include "common/screen_text.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace vantro::inventory_update {
namespace {

constexpr std::array<const char*, 13> kLabels{
    "Stock/Item Number",
    "Description",
    "Quantity In Stock/ Serial#-Remarks",
    "# On Order/ Turn Over %/ Margin %",
    "Tax Rate/ Gross Margin",
    "Unit Cost/ High Qty/ Avg Cost",
    "Retail Price A",
    "Retail Price B",
    "Retail Price C/ Avg Retail/ Margin $",
    "Re-order Point/$ Unit ",
    "Re-order Qty  /Vendor#",
    "MTD Units/$ Sold",
    "YTD Units/$ Sold",
};

// Writes a figure through its mask at its place, as a print line with the mask on
// writes it.
void showFigure(InventoryRun& run, int row, int column, const common::EditMask& mask, double value,
                common::Precision precision) {
    // The cache slot is the screen cell counted row by row from 0, with row and column 1-based:
    // row 4, column 38 gives index 3 * kColumns + 37.
    ShownFigure& shown = run.shownFigures[static_cast<std::size_t>(
        (row - 1) * platform::Screen::kColumns + column - 1)];
    // Comparing bit patterns rather than numbers makes 0.0 and -0.0 count as different and lets a
    // NaN match its own cached text.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (shown.mask != &mask || shown.valueBits != bits) {
        // Formatting uses a restarted copy, so the mask held in run is left as it was.
        common::EditMask field = mask;
        field.restart();
        shown.text.clear();
        field.formatNumber(value, precision, shown.text);
        // The mask is remembered by address, so two masks with equal contents still count as
        // different.
        shown.mask = &mask;
        shown.valueBits = bits;
    }
    run.frame.screen().locate(row, column);
    run.frame.display().write(shown.text);
}

// Whole numbers print as 8-byte reals, the others as 4-byte ones.
void showCount(InventoryRun& run, int row, int column, int value) {
    showFigure(run, row, column, run.countMask, value, common::Precision::Double);
}

void showAmount(InventoryRun& run, int row, int column, float value) {
    showFigure(run, row, column, run.costMask, value, common::Precision::Single);
}

void showPercent(InventoryRun& run, int row, int column, float value) {
    showFigure(run, row, column, run.percentMask, value, common::Precision::Single);
}

} // namespace

DerivedFigures deriveFigures(const records::InventoryRecord& item) {
    DerivedFigures f;
    // Two 2-byte counts: their sum always fits an int.
    const auto quantities = static_cast<float>(item.quantityInStock + item.highQuantity);
    const auto ytdUnits = static_cast<float>(item.ytdUnitsSold);
    // The average cost is half the sum of stock and high quantity times unit cost: stock 10, high
    // 30 and cost 2 give 40 * 2 * 0.5 = 40.
    f.averageCost = quantities * item.unitCost * 0.5f;
    // A zero average becomes 1 so that the divisions below never divide by zero. With it, 20 units
    // sold this year at cost 2 give a turnover of 40 / 40 = 1.
    if (f.averageCost == 0) f.averageCost = 1;
    f.turnOver = ytdUnits * item.unitCost / f.averageCost;
    f.priceCForDisplay = item.priceC == 0 ? 1.0f : item.priceC;
    const float margin = f.priceCForDisplay - item.unitCost;
    // With price C 5 and cost 2 the margin is 3 and the percent |3 * 100 / 5| = 60. A cost above
    // the price gives a negative margin but still a positive percent.
    f.marginPercent = std::fabs(margin * 100.0f / f.priceCForDisplay);
    // Continuing the example: gross margin 3 * 20 / 40 = 1.5, average retail 40 * 5 * 0.5 = 100,
    // margin dollars 3 * 20 = 60.
    f.grossMargin = margin * ytdUnits / f.averageCost;
    f.averageRetail = quantities * f.priceCForDisplay * 0.5f;
    f.marginDollars = margin * ytdUnits;
    return f;
}

void drawRecordLabels(InventoryRun& run) {
    run.frame.screen().setForeground(common::colour::kText);
    run.frame.screen().setBackground(run.frame.backgroundColour());
    for (std::size_t i = 0; i < kLabels.size(); ++i)
        common::writeAt(run.frame, 2 + static_cast<int>(i), 1, kLabels[i]);
}

void showInventoryRecord(InventoryRun& run, std::int64_t recordNumber) {
    const records::InventoryRecord& item = run.item;
    const DerivedFigures f = deriveFigures(item);
    run.frame.screen().setForeground(common::colour::kAnswer);
    run.frame.screen().setBackground(run.frame.backgroundColour());

    run.frame.screen().locate(2, 39);
    common::PrintLine(run.frame.display())
        .text(item.itemNumber)
        .text("/")
        .mask(run.recordNumberMask)
        .number(static_cast<double>(recordNumber))
        .cont();
    common::writeAt(run.frame, 3, 39, item.description);
    showCount(run, 4, 38, item.quantityInStock);
    common::writeAt(run.frame, 4, 46, item.serialRemarks);
    showCount(run, 5, 38, item.quantityOnOrder);
    showPercent(run, 5, 48, f.turnOver);
    showPercent(run, 5, 57, f.marginPercent);
    showCount(run, 6, 38, item.taxRate);
    showAmount(run, 7, 39, item.unitCost);
    showCount(run, 7, 47, item.highQuantity);
    showAmount(run, 7, 56, f.averageCost);
    // Gross margin sits on row 6 beside the tax rate, although it is drawn after the row 7
    // figures.
    showPercent(run, 6, 48, f.grossMargin);
    showAmount(run, 8, 39, item.priceA);
    showAmount(run, 9, 39, item.priceB);
    showAmount(run, 10, 39, f.priceCForDisplay);
    showAmount(run, 10, 47, f.averageRetail);
    showAmount(run, 10, 56, f.marginDollars);
    showCount(run, 11, 38, item.reorderPoint);
    showAmount(run, 11, 47, item.dollarUnit);
    showCount(run, 12, 38, item.reorderQuantity);
    showAmount(run, 12, 47, item.vendorNumber);
    showCount(run, 13, 38, item.mtdUnitsSold);
    showAmount(run, 13, 47, item.mtdSalesAmount);
    showCount(run, 14, 38, item.ytdUnitsSold);
    showAmount(run, 14, 47, item.ytdSalesAmount);
    common::clearToEndOfRow16(run.frame);
}

} // namespace vantro::inventory_update
