/*
 * Tests the key index, a file of 254-byte blocks. Each block holds 126 two-byte record numbers and
 * then a link to the next block. Blocks 1 to 78 are the heads of one chain per letter in each of
 * three sections. Blocks 79 to 82 hold category records, which index operations must leave alone,
 * and overflow blocks are added from 83 on. Each test builds index and data files in a
 * MemoryRecordIo and checks where addKey, placeKey and planKey file a number, what removeKey
 * empties, what findKey and listKeys read, and which blocks the io's write log shows as written.
 */
#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/key_index.h"
#include "records/memory_record_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace vantro::records {
namespace {

// Handles under which the index and data files are opened in the MemoryRecordIo; every call below
// names its file by one of them.
constexpr int kIndex = 5;
constexpr int kData = 2;

// An index as a rebuild leaves it with no keys: 82 records of zeros.
MemoryRecordIo emptyIndex() {
    MemoryRecordIo io;
    // Every block reads as 126 empty slots and a zero link, so each head block from 1 to 78 starts
    // as an empty chain, and the file ends just before 83, the first overflow block.
    io.open(kIndex, kKeyBlockLength, std::vector<std::uint8_t>(82 * kKeyBlockLength, 0));
    return io;
}

// Writes block n with the given numbers in its first slots and the given link; the other slots
// keep a default KeyBlock's values, which the tests read as empty.
void setBlock(MemoryRecordIo& io, std::int64_t n, std::initializer_list<std::int16_t> slots,
              std::int16_t next = 0) {
    KeyBlock block;
    std::copy(slots.begin(), slots.end(), block.slots.begin());
    block.nextBlock = next;
    writeKeyBlock(io, kIndex, n, block);
}

// Fills all 126 slots with firstValue, firstValue+1 and so on, so the block has no empty slot and
// any new key must go past it; firstValue 100 gives 100 to 225.
void fillBlock(MemoryRecordIo& io, std::int64_t n, std::int16_t firstValue, std::int16_t next) {
    KeyBlock block;
    for (std::size_t i = 0; i < kSlotsPerBlock; ++i) {
        block.slots[i] = static_cast<std::int16_t>(firstValue + static_cast<std::int16_t>(i));
    }
    block.nextBlock = next;
    writeKeyBlock(io, kIndex, n, block);
}

// Opens the data file with customer-sized records and writes one record per name, numbered from 1
// in list order, with the customer number equal to the record number.
void addCustomers(MemoryRecordIo& io, std::initializer_list<const char*> names) {
    io.open(kData, kCustomerRecordLength);
    std::int16_t n = 0;
    for (const char* name : names) {
        CustomerRecord record;
        record.customerNumber = ++n;
        record.name = name;
        writeCustomerRecord(io, kData, n, record);
    }
}

// keyLetterIndex maps A to Z and a to z onto 1 to 26, and anything else, bytes above 127 included,
// onto 0. headBlock then adds 0, 26 or 52 by section: b gives 2, B gives 28, w gives 75 and Z
// gives 78.
TEST(KeyIndex, LettersChooseTheHeadBlockInEitherCase) {
    const std::pair<char, int> letters[] = {
        {'A', 1}, {'Z', 26}, {'a', 1}, {'z', 26}, {'@', 0},  {'[', 0},
        {'`', 0}, {'{', 0},  {'1', 0}, {' ', 0},  {'\0', 0}, {static_cast<char>(0xC1), 0},
    };
    for (const auto& [c, index] : letters)
        EXPECT_EQ(keyLetterIndex(c), index) << int(c);
    EXPECT_EQ(headBlock(customerNameSection, keyLetterIndex('b')), 2);
    EXPECT_EQ(headBlock(itemNumberSection, keyLetterIndex('B')), 28);
    EXPECT_EQ(headBlock(itemDescriptionSection, keyLetterIndex('w')), 75);
    EXPECT_EQ(headBlock(itemDescriptionSection, keyLetterIndex('Z')), 78);
}

// A block is 126 little-endian signed 16-bit slots in bytes 0 to 251, followed by the link in
// bytes 252 and 253, so -2 becomes FE FF and 0x153 becomes 53 01.
TEST(KeyIndex, BlockIsSlotsThenNextBlock) {
    KeyBlock block;
    block.slots[0] = 5;
    block.slots[125] = -2;
    block.nextBlock = 0x153;
    const auto bytes = encodeKeyBlock(block);
    EXPECT_EQ(bytes[0], 5);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[250], 0xFE);
    EXPECT_EQ(bytes[251], 0xFF);
    EXPECT_EQ(bytes[252], 0x53);
    EXPECT_EQ(bytes[253], 0x01);
    const KeyBlock back = decodeKeyBlock(bytes);
    EXPECT_EQ(back.slots, block.slots);
    EXPECT_EQ(back.nextBlock, block.nextBlock);
}

TEST(KeyIndex, TheKeyAfterAFullBlockGoesIntoANewLinkedBlock) {
    MemoryRecordIo io = emptyIndex();
    // Letter 19 in the customer section has head block 19. 126 keys fill it exactly, each one
    // stays in that block, and no link is set.
    for (std::int16_t n = 1; n <= 126; ++n) {
        const auto placement = addKey(io, kIndex, customerNameSection, 19, n);
        ASSERT_TRUE(placement);
        EXPECT_EQ(placement->blockNumber, 19);
    }
    EXPECT_EQ(readKeyBlock(io, kIndex, 19).nextBlock, 0);
    EXPECT_EQ(io.fileLength(kIndex), 82 * 254);

    io.writeLog.clear();
    // The 127th key finds no empty slot, so a block is added at 83, the first block after the 82
    // preset ones.
    const auto placement = addKey(io, kIndex, customerNameSection, 19, 127);
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->blockNumber, 83);
    EXPECT_EQ(placement->block.slots[0], 127);
    EXPECT_EQ(placement->block.slots[1], 0);
    EXPECT_EQ(placement->block.nextBlock, 0);
    // The link is written first, then the new block.
    const std::vector<std::pair<int, std::int64_t>> order{{kIndex, 19}, {kIndex, 83}};
    EXPECT_EQ(io.writeLog, order);
    const KeyBlock full = readKeyBlock(io, kIndex, 19);
    EXPECT_EQ(full.nextBlock, 83);
    EXPECT_EQ(full.slots[125], 126);
    EXPECT_EQ(io.fileLength(kIndex), 83 * 254);

    // listKeys returns every slot of every block along the chain, empty ones included, so two
    // blocks give 252 entries: the numbers 1 to 127 and then zeros.
    const std::vector<std::int16_t> keys = listKeys(io, kIndex, customerNameSection, 19);
    ASSERT_EQ(keys.size(), 2 * kSlotsPerBlock);
    for (std::size_t i = 0; i < 127; ++i)
        EXPECT_EQ(keys[i], static_cast<std::int16_t>(i + 1));
    EXPECT_EQ(keys[127], 0);
}

TEST(KeyIndex, FilingUsesTheFirstEmptySlotOfTheLastBlock) {
    MemoryRecordIo io = emptyIndex();
    // Head block 1 is full and links to 83, so the key must land in 83, the last block of the
    // chain, and no new block is added.
    fillBlock(io, 1, 100, 83);
    setBlock(io, 83, {3, 0, 9, -4, 11});
    auto placement = addKey(io, kIndex, customerNameSection, 1, 12);
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->blockNumber, 83);
    // Slot 0 of block 83 holds 3, so slot 1, which holds 0, is the first empty one.
    EXPECT_EQ(readKeyBlock(io, kIndex, 83).slots[1], 12);
    placement = addKey(io, kIndex, customerNameSection, 1, 13);
    ASSERT_TRUE(placement);
    EXPECT_EQ(readKeyBlock(io, kIndex, 83).slots[3], 13); // a negative slot is empty too
}

TEST(KeyIndex, PlacingWritesOnlyTheLinkAndLeavesTheReceivingBlockToTheCaller) {
    MemoryRecordIo io = emptyIndex();
    setBlock(io, 30, {4});
    io.writeLog.clear();
    // For a chain with room, placeKey returns the block and its contents with the key added but
    // writes nothing. The item-number head for letter 4 is block 30, that is 26 + 4.
    const auto placement = placeKey(io, kIndex, itemNumberSection, 4, 8);
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->blockNumber, 30);
    EXPECT_EQ(placement->block.slots[1], 8);
    EXPECT_TRUE(io.writeLog.empty());
    // Block 30 on disk still has slot 1 empty; writing placement->block is left to the caller.
    EXPECT_EQ(readKeyBlock(io, kIndex, 30).slots[1], 0);
}

TEST(KeyIndex, KeysThatCannotBeFiledWriteNothing) {
    MemoryRecordIo io = emptyIndex();
    // Each case breaks one rule: a section outside 0 to 2, a letter outside 1 to 26, or a record
    // number outside 1 to 32767, the positive range of a signed 16-bit slot.
    const struct {
        int section, letterIndex;
        std::int64_t recordNumber;
    } cases[] = {{0, 0, 5},  {0, 27, 5}, {1, -1, 5}, {3, 1, 5},
                 {-1, 1, 5}, {0, 1, 0},  {0, 1, -7}, {0, 1, 32768}};
    for (const auto& c : cases) {
        EXPECT_FALSE(
            addKey(io, kIndex, static_cast<KeySection>(c.section), c.letterIndex, c.recordNumber));
    }
    // Every refusal leaves the write log empty.
    EXPECT_TRUE(io.writeLog.empty());
}

TEST(KeyIndex, RemovingEmptiesEverySlotOfTheNumberAlongTheChainAndWritesOnlyThoseBlocks) {
    MemoryRecordIo io = emptyIndex();
    // The chain 28 → 83 → 84 holds 7 twice in block 28 and once in block 84; block 83 has none.
    setBlock(io, 28, {7, 3, 7}, 83);
    setBlock(io, 83, {5}, 84);
    setBlock(io, 84, {9, 7});
    setBlock(io, 29, {7}); // another letter's chain keeps its slot
    io.writeLog.clear();
    // Letter 2 in the item-number section has head block 28. Every slot holding 7 along the chain
    // is set to 0, and only the blocks that changed are written, in chain order.
    EXPECT_TRUE(removeKey(io, kIndex, itemNumberSection, 2, 7));
    EXPECT_EQ(readKeyBlock(io, kIndex, 28).slots[0], 0);
    EXPECT_EQ(readKeyBlock(io, kIndex, 28).slots[1], 3);
    EXPECT_EQ(readKeyBlock(io, kIndex, 28).slots[2], 0);
    // Emptying slots leaves the links alone, so the chain still reaches 83 and 84.
    EXPECT_EQ(readKeyBlock(io, kIndex, 28).nextBlock, 83);
    EXPECT_EQ(readKeyBlock(io, kIndex, 84).slots[1], 0);
    EXPECT_EQ(readKeyBlock(io, kIndex, 29).slots[0], 7);
    EXPECT_EQ(io.writeLog, (std::vector<std::pair<int, std::int64_t>>{{kIndex, 28}, {kIndex, 84}}));
    // A number the chain does not hold, or one no slot can hold, writes nothing.
    io.writeLog.clear();
    EXPECT_FALSE(removeKey(io, kIndex, itemNumberSection, 2, 8));
    EXPECT_FALSE(removeKey(io, kIndex, itemNumberSection, 2, 0));
    EXPECT_FALSE(removeKey(io, kIndex, itemNumberSection, 27, 7));
    EXPECT_TRUE(io.writeLog.empty());
}

TEST(KeyIndex, SearchReturnsTheFirstNameContainingTheText) {
    const struct {
        std::initializer_list<std::int16_t> chainOfA;
        const char* text;
        std::int64_t found; // 0: not found
    } cases[] = {
        {{2, 1}, "AL", 2}, // ALLEN before ADAMS, ALBERT
        {{1, 2}, "AL", 1}, // ADAMS, ALBERT contains AL after its first letter
        {{1, 2}, "ALL", 2},
        {{1, 2}, "al", 0}, // the case after the first letter must match
        {{1, 2}, "ADAMS, ALBERT", 1},
        {{1, 2}, "ADAMS, ALBERTO", 0},
        {{0, -1, 2}, "A", 2}, // empty slots are passed over
        {{}, "A", 0},         // an empty chain
        {{1, 2}, "", 0},
        {{1, 2}, " A", 0}, // a text that does not start with a letter
        {{1, 2}, "1", 0},
    };
    // Each case gets a fresh index and data file. Record 1 is ADAMS, ALBERT and record 2 is ALLEN,
    // and head block 1 (letter A) lists the case's slots in order.
    for (const auto& c : cases) {
        MemoryRecordIo io = emptyIndex();
        addCustomers(io, {"ADAMS, ALBERT", "ALLEN"});
        setBlock(io, 1, c.chainOfA);
        // findKey picks the chain by the text's first letter, reads each record the chain lists in
        // slot order, and returns the first whose name contains the text.
        const auto match = findKey(io, kIndex, kData, customerNameSection, c.text);
        EXPECT_EQ(match ? match->recordNumber : 0, c.found) << c.text;
        if (match) {
            // The match carries the raw bytes of the data record it read.
            EXPECT_EQ(match->record, io.readRecord(kData, c.found)) << c.text;
        }
    }
}

TEST(KeyIndex, SearchReadsOnlyTheChainOfItsLetter) {
    MemoryRecordIo io = emptyIndex();
    // Block 2 (B) lists BROWN and bailey, block 19 (S) lists SMITH, JOHN, and block 1 (A) lists
    // ABBOTT.
    addCustomers(io, {"BROWN", "bailey", "SMITH, JOHN", "ABBOTT"});
    setBlock(io, 2, {1, 2});
    setBlock(io, 19, {3});
    setBlock(io, 1, {4});
    auto found = [&](const char* text) {
        const auto match = findKey(io, kIndex, kData, customerNameSection, text);
        return match ? match->recordNumber : 0;
    };
    EXPECT_EQ(found("BR"), 1);
    EXPECT_EQ(found("ba"), 2);
    EXPECT_EQ(found("b"), 2); // lower-case b reads block 2 and matches only bailey
    EXPECT_EQ(found("SM"), 3);
    EXPECT_EQ(found("BB"), 0); // ABBOTT is filed under A
    // The Q chain, head block 17, is empty, so a search there reads no data record at all.
    io.file(kData).reads = 0;
    EXPECT_EQ(found("Q"), 0);
    EXPECT_EQ(io.file(kData).reads, 0);
}

TEST(KeyIndex, ItemSectionsSearchTheirOwnKeyField) {
    MemoryRecordIo io = emptyIndex();
    io.open(kData, kInventoryRecordLength);
    InventoryRecord item;
    item.itemNumber = "B100";
    item.description = "widget";
    writeInventoryRecord(io, kData, 1, item);
    setBlock(io, 28, {1}); // item numbers, B
    setBlock(io, 49, {1}); // item numbers, W (a stale entry)
    setBlock(io, 75, {1}); // descriptions, W
    auto found = [&](KeySection section, const char* text) {
        return findKey(io, kIndex, kData, section, text).has_value();
    };
    EXPECT_TRUE(found(itemNumberSection, "B1"));
    EXPECT_TRUE(found(itemDescriptionSection, "wid"));
    // The W item-number chain lists record 1, but its item number is B100, which does not contain
    // "wid", so the search fails.
    EXPECT_FALSE(found(itemNumberSection, "wid"));
    EXPECT_FALSE(found(itemDescriptionSection, "B1"));
}

TEST(KeyIndex, BlocksBeyondTheEndAreEmpty) {
    MemoryRecordIo io;
    // The index file is opened with no bytes, so every block lies beyond its end.
    io.open(kIndex, kKeyBlockLength);
    addCustomers(io, {"ADAMS"});
    EXPECT_FALSE(findKey(io, kIndex, kData, customerNameSection, "AD"));
    EXPECT_EQ(listKeys(io, kIndex, customerNameSection, 1),
              std::vector<std::int16_t>(kSlotsPerBlock, 0));
    // A slot pointing beyond the data file reads zeros and matches nothing.
    setBlock(io, 1, {9, 1});
    // Record 9 does not exist in a one-record data file. It matches nothing, so the search moves
    // on to slot 1, ADAMS.
    EXPECT_EQ(findKey(io, kIndex, kData, customerNameSection, "AD")->recordNumber, 1);

    // Head block 52 (item numbers, Z) lies past the end of a one-block file, so it reads as empty
    // and takes the key itself; writing it extends the file to 52 blocks.
    const auto placement = addKey(io, kIndex, itemNumberSection, 26, 3);
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->blockNumber, 52);
    EXPECT_EQ(io.fileLength(kIndex), 52 * 254);
}

TEST(KeyIndex, DamagedLinksEndTheChain) {
    MemoryRecordIo io = emptyIndex();
    fillBlock(io, 1, 1, 83); // A: 1 -> 83 -> 1, a cycle of full blocks
    fillBlock(io, 83, 200, 1);
    fillBlock(io, 5, 300, 5);  // E: a full block linked to itself
    fillBlock(io, 2, 400, 80); // B: a full block linked into the category records
    // Blocks 79 to 82 are filled with 0x5A so that any write into the category records shows up in
    // the final comparison.
    std::fill(io.bytes(kIndex).begin() + 78 * 254, io.bytes(kIndex).begin() + 82 * 254, 0x5A);
    const std::vector<std::uint8_t> categories(io.bytes(kIndex).begin() + 78 * 254,
                                               io.bytes(kIndex).begin() + 82 * 254);
    addCustomers(io, {"ADAMS"});

    // A chain ends at a block it has already visited or at a link into the category blocks. The
    // cycle 1 → 83 → 1 gives two blocks, and the self-link and the link to 80 give one block each.
    EXPECT_EQ(listKeys(io, kIndex, customerNameSection, 1).size(), 2 * kSlotsPerBlock);
    EXPECT_EQ(listKeys(io, kIndex, customerNameSection, 5).size(), kSlotsPerBlock);
    EXPECT_EQ(listKeys(io, kIndex, customerNameSection, 2).size(), kSlotsPerBlock);
    // The search ends too; record 1, ADAMS, does not contain AX.
    EXPECT_FALSE(findKey(io, kIndex, kData, customerNameSection, "AX"));

    const struct {
        int letterIndex;
        std::int64_t linkedFrom, appended;
    } cases[] = {{1, 83, 84}, {5, 5, 85}, {2, 2, 86}};
    // Each new block goes at the end of the file, at 84, then 85, then 86. The link is written
    // into the block where the chain was cut: 83 for the cycle, the self-linked block 5, and block
    // 2, whose link pointed at 80.
    for (const auto& c : cases) {
        const auto placement = addKey(io, kIndex, customerNameSection, c.letterIndex, 7);
        ASSERT_TRUE(placement);
        EXPECT_EQ(placement->blockNumber, c.appended);
        EXPECT_EQ(readKeyBlock(io, kIndex, c.linkedFrom).nextBlock, c.appended);
    }
    EXPECT_EQ(std::vector<std::uint8_t>(io.bytes(kIndex).begin() + 78 * 254,
                                        io.bytes(kIndex).begin() + 82 * 254),
              categories);
}

TEST(KeyIndex, OverflowBlocksStartAt83EvenInAShortFile) {
    MemoryRecordIo io;
    io.open(kIndex, kKeyBlockLength, std::vector<std::uint8_t>(10 * kKeyBlockLength, 0));
    // A full head block 3 in a 10-block file gets its overflow at 83, not at 11, because block 11
    // is a head block.
    fillBlock(io, 3, 1, 0);
    const auto placement = addKey(io, kIndex, customerNameSection, 3, 500);
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->blockNumber, 83);
}

TEST(KeyIndex, PlanningAFullChainWritesNothingAndNamesTheBlockToLink) {
    MemoryRecordIo io = emptyIndex();
    fillBlock(io, 2, 1, 0);
    io.writeLog.clear();
    // planKey only describes the change. It returns the new block with the key in slot 0, and in
    // linkFrom the current last block, with its slots as on disk and its link set to the new
    // block.
    const auto plan = planKey(io, kIndex, customerNameSection, 2, 200);
    ASSERT_TRUE(plan);
    EXPECT_TRUE(io.writeLog.empty());
    EXPECT_EQ(plan->blockNumber, 83);
    EXPECT_EQ(plan->block.slots[0], 200);
    ASSERT_TRUE(plan->linkFrom);
    EXPECT_EQ(plan->linkFrom->blockNumber, 2);
    EXPECT_EQ(plan->linkFrom->block.nextBlock, 83);
    EXPECT_EQ(plan->linkFrom->block.slots, readKeyBlock(io, kIndex, 2).slots);
    // A chain with room needs no link.
    EXPECT_FALSE(planKey(io, kIndex, customerNameSection, 3, 200)->linkFrom);
}

TEST(KeyIndex, RemovingEmptiesEverySlotOfTheNumberAndWritesOnlyThoseBlocks) {
    MemoryRecordIo io = emptyIndex();
    fillBlock(io, 1, 100, 83);
    // Block 83 holds 7 in slots 0 and 2, while block 1 has no 7 and block 84 holds only 3, so only
    // block 83 is written.
    setBlock(io, 83, {7, 150, 7, 9}, 84);
    setBlock(io, 84, {3});
    io.writeLog.clear();
    EXPECT_TRUE(removeKey(io, kIndex, customerNameSection, 1, 7));
    EXPECT_EQ(io.writeLog, (std::vector<std::pair<int, std::int64_t>>{{kIndex, 83}}));
    // Index 126 is slot 0 of the chain's second block, and index 128 is its slot 2.
    EXPECT_EQ(listKeys(io, kIndex, customerNameSection, 1)[126], 0);
    EXPECT_EQ(listKeys(io, kIndex, customerNameSection, 1)[128], 0);
    EXPECT_FALSE(isKeyFiled(io, kIndex, customerNameSection, 1, 7));
    EXPECT_TRUE(isKeyFiled(io, kIndex, customerNameSection, 1, 9));
    EXPECT_TRUE(isKeyFiled(io, kIndex, customerNameSection, 1, 3));
    io.writeLog.clear();
    // With 7 already gone, a second removal finds nothing and writes nothing.
    EXPECT_FALSE(removeKey(io, kIndex, customerNameSection, 1, 7));
    EXPECT_FALSE(removeKey(io, kIndex, customerNameSection, 2, 9)); // another chain
    EXPECT_TRUE(io.writeLog.empty());
}

} // namespace
} // namespace vantro::records
