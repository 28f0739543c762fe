/*
 * Finds an inventory item from the text typed at a sale's Item prompt. An all-digit entry is taken
 * as a record number and checked with itemInUse. Other text is searched in the key index, first by
 * item number and then by description, and deleted or empty records are skipped.
 */
#include "records/text_search.h"
#include "sales_screen/sales_run.h"

#include <algorithm>
#include <cctype>

namespace vantro::sales_screen {
namespace {

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<FoundItem> searchSection(SalesRun& run, records::KeySection section,
                                       std::string_view text) {
    const auto inUse = [](std::int64_t, std::span<const std::uint8_t> record) {
        const records::InventoryRecord item = records::decodeInventoryRecord(record);
        return !records::isDeleted(item) && !records::isEmpty(item);
    };
    const auto match =
        records::searchKeyText(run.frame, kKeyIndexSlot, kInventorySlot, section, text, inUse);
    if (!match) return std::nullopt;
    return FoundItem{match->recordNumber, records::decodeInventoryRecord(match->record)};
}

} // namespace

std::optional<FoundItem> findItem(SalesRun& run, std::string_view typed) {
    if (allDigits(typed)) {
        // Only the first nine digits are read, so "1234567890" is taken as record 123456789.
        const double number = std::stod(std::string(typed.substr(0, 9)));
        auto item = itemInUse(run, static_cast<std::int64_t>(number));
        if (!item) return std::nullopt;
        return FoundItem{static_cast<std::int64_t>(number), std::move(*item)};
    }
    if (auto found = searchSection(run, records::itemNumberSection, typed)) return found;
    return searchSection(run, records::itemDescriptionSection, typed);
}

} // namespace vantro::sales_screen
