#include "index_rebuild/block_display.h"

#include "common/number_text.h"

#include <numeric>

namespace vantro::index_rebuild {
namespace {

using platform::Screen;

constexpr int kProgressRow = 2;
// The slots start two line ends after the progress line.
constexpr int kSlotsRow = kProgressRow + 2;
// Cells of the text window from the start of the slots: texts shorter than this
// never scroll it.
constexpr std::size_t kSlotsRoom =
    static_cast<std::size_t>(Screen::kWindowRows - kSlotsRow + 1) * Screen::kColumns;

std::string plain(std::int64_t value) {
    return common::plainNumber(static_cast<float>(value));
}

// Writes `text` over the start of `under`, as writing it over the other on the
// screen would leave them.
void overlay(std::string& under, const std::string& text) {
    if (under.size() <= text.size())
        under = text;
    else
        under.replace(0, text.size(), text);
}

} // namespace

void BlockDisplay::formatSlot(ShownBlock& shown, std::size_t slot) {
    // A new block is mostly empty slots: the same value as the last is not formatted again.
    const std::int16_t value = shown.block.slots[slot];
    if (!cellValue_ || *cellValue_ != value) {
        cell_.clear();
        slotMask_.restart();
        slotMask_.formatNumber(value, common::Precision::Single, cell_);
        cellValue_ = value;
    }
    const std::size_t offset = std::accumulate(
        shown.cellWidths.begin(), shown.cellWidths.begin() + static_cast<std::ptrdiff_t>(slot),
        std::size_t{0});
    // A value too wide for the mask widens its cell and moves the ones after it.
    shown.text.replace(offset, shown.cellWidths[slot], cell_);
    shown.cellWidths[slot] = static_cast<std::uint8_t>(cell_.size());
}

const std::string& BlockDisplay::slotsText(const records::FiledKey& key) {
    const auto number = static_cast<std::size_t>(key.blockNumber);
    if (shown_.size() <= number) shown_.resize(number + 1);
    ShownBlock& shown = shown_[number];
    if (shown.formatted) {
        shown.block.slots[key.slot] = key.block.slots[key.slot];
        formatSlot(shown, key.slot);
    }
    // A new block, or one that changed in more than the slot filed: all of it.
    if (!shown.formatted || shown.block.slots != key.block.slots) {
        for (std::size_t i = 0; i < records::kSlotsPerBlock; ++i) {
            if (shown.formatted && shown.block.slots[i] == key.block.slots[i]) continue;
            shown.block.slots[i] = key.block.slots[i];
            formatSlot(shown, i);
        }
        shown.formatted = true;
    }
    return shown.text;
}

const std::string& BlockDisplay::progressLine(const records::FiledKey& key,
                                              const std::string& dataFileName) {
    // Only the record number changes from key to key; the rest is made again when the
    // block or the file does.
    if (key.blockNumber != lineBlock_ || key.section != lineSection_ || key.letter != lineLetter_ ||
        dataFileName != lineFile_) {
        lineBlock_ = key.blockNumber;
        lineSection_ = key.section;
        lineLetter_ = key.letter;
        lineFile_ = dataFileName;
        lineStart_ = "Writing Index Section" + plain(key.blockNumber) + " " + dataFileName + " #";
        lineEnd_ = " Block" + plain(key.section) + " Key " + std::string(1, key.letter) + " ";
    }
    line_.assign(lineStart_);
    line_ += plain(key.recordNumber);
    line_ += lineEnd_;
    return line_;
}

void BlockDisplay::show(const records::FiledKey& key, const std::string& dataFileName) {
    const std::string& line = progressLine(key, dataFileName);
    const std::string& slots = slotsText(key);
    // A line that wraps or slots that scroll the window do not keep the layout the
    // keys are gathered in: drawn alone, at once.
    const bool keepsLayout =
        line.size() <= static_cast<std::size_t>(Screen::kColumns) && slots.size() < kSlotsRoom;
    if (!keepsLayout) draw();
    overlay(progress_, line);
    overlay(slots_, slots);
    lastSlotsLength_ = slots.size();
    if (!keepsLayout) draw();
}

void BlockDisplay::draw() {
    if (slots_.empty()) return;
    screen_.locate(kProgressRow, 1);
    screen_.write(progress_);
    screen_.endLine();
    screen_.endLine();
    screen_.write(slots_);
    if (slots_.size() > lastSlotsLength_) {
        // The cursor goes where the last block's slots left it: over their last cell
        // again, so it also waits at a row's end as they left it.
        const std::size_t last =
            static_cast<std::size_t>(Screen::kColumns) * static_cast<std::size_t>(kSlotsRow - 1) +
            lastSlotsLength_ - 1;
        screen_.locate(static_cast<int>(last / Screen::kColumns) + 1,
                       static_cast<int>(last % Screen::kColumns) + 1);
        screen_.write(std::string_view(slots_).substr(lastSlotsLength_ - 1, 1));
    }
    progress_.clear();
    slots_.clear();
}

} // namespace vantro::index_rebuild
