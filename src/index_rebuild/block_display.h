#pragma once

#include "common/edit_mask.h"
#include "platform/pc/screen.h"
#include "records/index_builder.h"

#include <array>
#include <map>
#include <string>

namespace vantro::index_rebuild {

// Shows each block as it is written: the progress line on row 2 and, from row 4,
// the block's 126 slots through the mask "#### ". Slots are kept formatted per block,
// so filing one key formats only the slot that changed.
class BlockDisplay {
  public:
    explicit BlockDisplay(platform::Screen& screen) : screen_(screen) {}

    void show(const records::FiledKey& key, const std::string& dataFileName);

  private:
    struct ShownBlock {
        records::KeyBlock block;
        std::array<std::string, records::kSlotsPerBlock> cells;
        std::string text; // the cells one after the other
    };

    const std::string& slotsText(const records::FiledKey& key);
    std::string slotText(std::int16_t value);

    platform::Screen& screen_;
    common::EditMask slotMask_{"#### "};
    std::map<std::int64_t, ShownBlock> shown_;
};

} // namespace vantro::index_rebuild
