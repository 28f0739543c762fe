#include "index_rebuild/block_display.h"

#include "common/edit_mask.h"
#include "common/number_text.h"

namespace vantro::index_rebuild {
namespace {

std::string plain(std::int64_t value) {
    return common::plainNumber(static_cast<float>(value));
}

} // namespace

std::string BlockDisplay::slotText(std::int16_t value) {
    std::string out;
    slotMask_.restart();
    slotMask_.formatNumber(value, common::Precision::Single, out);
    return out;
}

const std::string& BlockDisplay::slotsText(const records::FiledKey& key) {
    auto [entry, added] = shown_.try_emplace(key.blockNumber);
    ShownBlock& shown = entry->second;
    bool rejoin = added;
    std::size_t offset = 0;
    for (std::size_t i = 0; i < records::kSlotsPerBlock; ++i) {
        std::int16_t value = key.block.slots[i];
        if (added || shown.block.slots[i] != value) {
            shown.block.slots[i] = value;
            std::string cell = slotText(value);
            if (!rejoin && cell.size() == shown.cells[i].size())
                shown.text.replace(offset, cell.size(), cell);
            else
                rejoin = true; // a cell changed its width (an overflowing value)
            shown.cells[i] = std::move(cell);
        }
        offset += shown.cells[i].size();
    }
    if (rejoin) {
        shown.text.clear();
        for (const std::string& cell : shown.cells)
            shown.text += cell;
    }
    return shown.text;
}

void BlockDisplay::show(const records::FiledKey& key, const std::string& dataFileName) {
    screen_.locate(2, 1);
    screen_.write("Writing Index Section" + plain(key.blockNumber) + " " + dataFileName + " #" +
                  plain(key.recordNumber) + " Block" + plain(key.section) + " Key " +
                  std::string(1, key.letter) + " ");
    screen_.endLine();
    screen_.endLine();
    screen_.write(slotsText(key));
}

} // namespace vantro::index_rebuild
