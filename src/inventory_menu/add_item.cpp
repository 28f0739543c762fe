#include "inventory_menu/item_form.h"
#include "inventory_menu/item_index.h"
#include "inventory_menu/menu_functions.h"

#include "common/number_text.h"

namespace vantro::inventory_menu {
namespace {

constexpr int kHighestTaxRate = 99;

// A new item: empty texts and zeros, and the tax rate of the item added last (the
// file's last item), so a new title is not sold untaxed by an Enter.
records::InventoryRecord newItem(InventoryMenuRun& run) {
    records::InventoryRecord item;
    if (run.itemCount > 0) {
        const std::int16_t rate =
            records::readInventoryRecord(run.frame, kInventorySlot, run.itemCount).taxRate;
        if (rate >= 0 && rate <= kHighestTaxRate) item.taxRate = rate;
    }
    return item;
}

} // namespace

void addItem(InventoryMenuRun& run, const char* leaveTo) {
    startFunction(run, "A D D");
    if (run.itemCount >= kMaxItems) endWithMessage(run, "INVENTORY FILE FULL !!!");
    const std::int64_t n = run.itemCount + 1;
    run.item = newItem(run);
    run.itemRecord = n;
    drawItemForm(run);
    showItemValues(run);
    enterItemFields(run, leaveTo);
    // The record first: an item the index does not hold yet is what a rebuild finds.
    if (!writeItemBytes(run, n, records::encodeInventoryRecord(run.item))) backToMenu(run);
    refileItem(run, n, std::nullopt, run.item);
    endWithMessage(run, "Item #" + common::plainNumber(static_cast<double>(n)) + "added");
}

} // namespace vantro::inventory_menu
