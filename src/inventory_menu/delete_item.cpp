/*
 * Deletes an item by writing the DELETED marker over the start of its item number. It first checks
 * that no open rental holds the item and that the operator confirms. The record stays in the file,
 * so later items keep their record numbers, and refileItem drops it from both index chains.
 */
#include "inventory_menu/item_find.h"
#include "inventory_menu/item_index.h"
#include "inventory_menu/item_rules.h"
#include "inventory_menu/menu_functions.h"

#include "common/number_text.h"
#include "common/screen_text.h"
#include "common/standard_questions.h"

#include <algorithm>
#include <string_view>

namespace vantro::inventory_menu {
namespace {

constexpr std::string_view kDeletedMarker = "DELETED";

} // namespace

void deleteItem(InventoryMenuRun& run) {
    startFunction(run, "D E L E T E");
    findItem(run);
    const std::int64_t n = run.itemRecord;
    if (isRentedOut(run, n)) endWithMessage(run, "ITEM RENTED OUT !!!");
    if (!common::confirmOnRow16(run.frame, run.entry, "Delete (Y/N)?")) backToMenu(run);
    // The marker over the first characters of the item number, and nothing else.
    RecordBytes bytes = run.itemBytes;
    // The seven marker characters replace the first seven bytes; every other byte is written back
    // as read.
    std::ranges::copy(kDeletedMarker, bytes.begin());
    if (!writeItemBytes(run, n, bytes)) backToMenu(run);
    refileItem(run, n, run.item, records::decodeInventoryRecord(bytes));
    endWithMessage(run, "Item #" + common::plainNumber(static_cast<double>(n)) + "deleted");
}

} // namespace vantro::inventory_menu
