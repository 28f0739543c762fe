#pragma once

#include "common/edit_mask.h"
#include "platform/pc/screen.h"
#include "records/index_builder.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantro::index_rebuild {

// Shows each block as it is written: the progress line on row 2 and, from row 4,
// the block's 126 slots through the mask "#### ".
//
// A rebuild files tens of thousands of keys with nothing else happening on the screen
// in between, so the display does not draw every key: it keeps what drawing each key
// in turn would leave on the screen (every line over the one before, every block over
// the one before) and draws that in one go when the program next does anything else,
// which must call draw() first. Slots are kept formatted per block, so filing one key
// formats only the slot that changed.
class BlockDisplay {
  public:
    explicit BlockDisplay(platform::Screen& screen) : screen_(screen) {}

    void show(const records::FiledKey& key, const std::string& dataFileName);
    // Puts on the screen what the keys shown since the last draw leave there, the
    // cursor behind the last block's slots.
    void draw();

  private:
    struct ShownBlock {
        bool formatted = false;
        records::KeyBlock block;
        std::array<std::uint8_t, records::kSlotsPerBlock> cellWidths{};
        std::string text; // the cells one after the other
    };

    const std::string& progressLine(const records::FiledKey& key, const std::string& dataFileName);
    const std::string& slotsText(const records::FiledKey& key);
    void formatSlot(ShownBlock& shown, std::size_t slot);

    platform::Screen& screen_;
    common::EditMask slotMask_{"#### "};
    std::vector<ShownBlock> shown_; // by block number
    // The slot text formatted last, and its value.
    std::string cell_;
    std::optional<std::int16_t> cellValue_;
    std::string line_;
    // The line before and after the record number, and what they were made for.
    std::string lineStart_;
    std::string lineEnd_;
    std::int64_t lineBlock_ = 0;
    int lineSection_ = -1;
    char lineLetter_ = 0;
    std::string lineFile_;
    // Not yet drawn: row 2 and the slots as the keys shown since the last draw leave
    // them, and the length of the last block's slots.
    std::string progress_;
    std::string slots_;
    std::size_t lastSlotsLength_ = 0;
};

} // namespace vantro::index_rebuild
