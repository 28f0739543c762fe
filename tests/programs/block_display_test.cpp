#include "common/edit_mask.h"
#include "index_rebuild/block_display.h"
#include "platform/pc/screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantro::index_rebuild {
namespace {

using platform::Screen;

// Draws a filed key at once, as the rebuild shows each key.
void drawAtOnce(Screen& screen, const records::FiledKey& key, const std::string& fileName) {
    const auto plain = [](std::int64_t n) { return common::plainNumber(static_cast<float>(n)); };
    screen.locate(2, 1);
    screen.write("Writing Index Section" + plain(key.blockNumber) + " " + fileName + " #" +
                 plain(key.recordNumber) + " Block" + plain(key.section) + " Key " +
                 std::string(1, key.letter) + " ");
    screen.endLine();
    screen.endLine();
    common::EditMask mask("#### ");
    std::string slots;
    for (const std::int16_t value : key.block.slots)
        mask.formatNumber(value, common::Precision::Single, slots);
    screen.write(slots);
}

void expectSameScreen(const Screen& shown, const Screen& expected, int step) {
    for (int row = 1; row <= Screen::kRows; ++row)
        for (int column = 1; column <= Screen::kColumns; ++column) {
            const platform::Cell& a = shown.cell(row, column);
            const platform::Cell& b = expected.cell(row, column);
            ASSERT_TRUE(a.character == b.character && a.foreground == b.foreground &&
                        a.background == b.background)
                << "step " << step << " at " << row << "," << column;
        }
    EXPECT_EQ(shown.cursorRow(), expected.cursorRow()) << "step " << step;
    EXPECT_EQ(shown.outputColumn(), expected.outputColumn()) << "step " << step;
}

// Keys gathered and drawn in one go leave the screen as drawing each at once does:
// shorter lines over longer ones, blocks taking turns, values too wide for the mask
// that widen a block and then give way to a narrower one, and a block that runs to
// the last cell of a row, where the cursor waits.
TEST(BlockDisplay, DrawsWhatDrawingEveryKeyAtOnceLeaves) {
    Screen shown, expected;
    for (Screen* screen : {&shown, &expected}) {
        screen->setForeground(14);
        screen->write("something on the screen before the rebuild");
    }
    BlockDisplay display(shown);
    std::vector<records::KeyBlock> blocks(3);
    const struct {
        std::size_t block;
        std::int16_t value;
        const char* file;
    } keys[] = {
        {0, 32000, "C:CUSTFILE.DAT"},
        {0, 31000, "C:CUSTFILE.DAT"},
        {1, 7, "C:CUSTFILE.DAT"},
        {0, 12, "C:CUSTFILE.DAT"},
        {1, 8, "B:X"},
        {2, 20000, "B:X"},
        {2, 20001, "B:X"},
        {1, 9, "B:X"},
        {0, 13, "B:X"},
    };
    std::size_t used[3] = {};
    int step = 0;
    for (const auto& key : keys) {
        records::KeyBlock& block = blocks[key.block];
        const std::size_t slot = used[key.block]++;
        block.slots[slot] = key.value;
        const records::FiledKey filed{static_cast<std::int64_t>(83 + key.block),
                                      block,
                                      slot,
                                      records::customerNameSection,
                                      key.value,
                                      'S'};
        display.show(filed, key.file);
        drawAtOnce(expected, filed, key.file);
        if (++step % 4 == 0) {
            display.draw();
            expectSameScreen(shown, expected, step);
        }
    }
    display.draw();
    expectSameScreen(shown, expected, step);

    // A wider block, then one whose slots end on the last cell of a row, where the
    // cursor waits, drawn together.
    for (const std::size_t wide : {10u, 5u}) {
        records::KeyBlock block;
        for (std::size_t slot = 0; slot < records::kSlotsPerBlock; ++slot)
            block.slots[slot] = static_cast<std::int16_t>(slot < wide ? 10000 + slot : slot);
        const records::FiledKey filed{static_cast<std::int64_t>(90 + wide), block, 125,
                                      records::itemNumberSection,           125,   'A'};
        display.show(filed, "C:INVENTRY.DAT");
        drawAtOnce(expected, filed, "C:INVENTRY.DAT");
    }
    display.draw();
    EXPECT_EQ(shown.cursorRow(), 11);
    EXPECT_EQ(shown.outputColumn(), Screen::kColumns + 1);
    expectSameScreen(shown, expected, step + 2);
}

} // namespace
} // namespace vantro::index_rebuild
