#pragma once

#include "inventory_menu/inventory_menu_run.h"

#include <bitset>
#include <cstddef>

// The item form: every field of the inventory record beside its label, and the
// entry of the fields an operator types.
namespace vantro::inventory_menu {

// The fields typed on the form, in the order they are asked.
inline constexpr std::size_t kTypedFieldCount = 15;
using TypedFields = std::bitset<kTypedFieldCount>;
// Positions of fields in TypedFields.
inline constexpr std::size_t kStockField = 2;
inline constexpr std::size_t kOnOrderField = 5;

// The labels, drawn once a function has found or started its item.
void drawItemForm(InventoryMenuRun& run);
// The record number and every value of the item buffer beside the labels.
void showItemValues(InventoryMenuRun& run);

// Asks the typed fields in order, each with the value on the form as its lead, then
// "Correct (Y/N)? Y". Escape steps back a field, Escape in the first field goes back
// to `leaveTo` (the program started); "N" starts again from the first field. The item
// buffer then holds the entries; the fields typed (not kept by Enter) are returned.
TypedFields enterItemFields(InventoryMenuRun& run, const char* leaveTo);

// The record as read with the typed fields of the item buffer written over it; every
// other byte stays as it was.
RecordBytes withTypedFields(const RecordBytes& read, const records::InventoryRecord& item,
                            const TypedFields& typed);

} // namespace vantro::inventory_menu
