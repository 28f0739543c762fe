/*
 * Changes an item in place. findItem loads it, enterItemFields takes the new values, and
 * withTypedFields lays only the typed fields over the record as read. When nothing was typed there
 * is no write and no refiling, and the message still reports the item changed.
 */
#include "inventory_menu/item_find.h"
#include "inventory_menu/item_form.h"
#include "inventory_menu/item_index.h"
#include "inventory_menu/menu_functions.h"

#include "common/number_text.h"
#include "common/program_table.h"

namespace vantro::inventory_menu {

void changeItem(InventoryMenuRun& run) {
    startFunction(run, "C H A N G E");
    findItem(run);
    const std::int64_t n = run.itemRecord;
    const records::InventoryRecord was = run.item;
    const TypedFields typed = enterItemFields(run, common::program::kSolvik);
    const RecordBytes bytes = withTypedFields(run.itemBytes, run.item, typed);
    if (typed.any()) {
        if (!writeItemBytes(run, n, bytes)) backToMenu(run);
        refileItem(run, n, was, records::decodeInventoryRecord(bytes));
    }
    endWithMessage(run, "Item #" + common::plainNumber(static_cast<double>(n)) + "changed");
}

} // namespace vantro::inventory_menu
