#include "inventory_menu/item_search.h"

#include "records/key_index.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace vantro::inventory_menu {
namespace {

std::string capitals(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

std::string_view withoutFill(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.remove_suffix(1);
    return text;
}

// The text search over one section's chain.
std::optional<std::int64_t> searchSection(InventoryMenuRun& run, records::KeySection section,
                                          std::string_view text) {
    if (text.empty()) return std::nullopt;
    const int letter = records::keyLetterIndex(text.front());
    if (letter == 0) return std::nullopt;
    const std::string wanted = capitals(text);
    std::optional<std::int64_t> containing;
    for (const std::int16_t n : records::listKeys(run.frame, kKeyIndexSlot, section, letter)) {
        if (n < 1 || n > run.itemCount) continue;
        const auto item = records::readInventoryRecord(run.frame, kInventorySlot, n);
        if (records::isDeleted(item)) continue;
        const std::string key = capitals(withoutFill(
            section == records::itemNumberSection ? item.itemNumber : item.description));
        if (key == wanted) return n;
        if (!containing && key.find(wanted) != std::string::npos) containing = n;
    }
    return containing;
}

} // namespace

std::optional<std::int64_t> findItemByText(InventoryMenuRun& run, std::string_view text) {
    if (auto byNumber = searchSection(run, records::itemNumberSection, text)) return byNumber;
    return searchSection(run, records::itemDescriptionSection, text);
}

} // namespace vantro::inventory_menu
