/*
 * Reads and changes the on-disk key index one 254-byte block at a time through RecordIo. Every
 * chain operation starts at headBlock(section, letter) and follows nextBlock links through
 * ChainWalk. findKey, listKeys and isKeyFiled only read. planKey computes a placement without
 * writing, placeKey writes the link from a full tail, and addKey also writes the receiving block.
 * removeKey blanks matching slots in place.
 */
#include "records/key_index.h"

#include "records/byte_fields.h"
#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/record_layout.h"

#include <algorithm>
#include <string>
#include <utility>

namespace vantro::records {
namespace {

bool isValidSection(KeySection section) {
    // Relies on the three sections being the contiguous values 0 to 2.
    return section >= customerNameSection && section <= itemDescriptionSection;
}

// A link a chain may follow: a head or overflow block, never the category records.
bool isBlockRecord(std::int64_t n) {
    // Zero and negative links fall outside both ranges, so a nextBlock of 0 ends the walk.
    return (n >= 1 && n <= kLastHeadBlock) || (n >= kFirstOverflowBlock && n <= kMaxKeyBlock);
}

// Walks a chain block by block. A block already visited ends the chain, so even a
// damaged file with a cycle of links gives a finite walk.
class ChainWalk {
  public:
    ChainWalk(RecordIo& io, int slot, std::int64_t head)
        : io_(io), slot_(slot), next_(head), visited_(static_cast<std::size_t>(kMaxKeyBlock) + 1) {}

    std::optional<std::pair<std::int64_t, KeyBlock>> next() {
        if (next_ == 0) return std::nullopt;
        // The pending link is cleared before reading, so only a valid, unvisited nextBlock sets it
        // again.
        const std::int64_t number = std::exchange(next_, 0);
        visited_[static_cast<std::size_t>(number)] = true;
        KeyBlock block = readKeyBlock(io_, slot_, number);
        // For example, block 90 linking back to an already visited head ends the walk after 90.
        if (isBlockRecord(block.nextBlock) &&
            !visited_[static_cast<std::size_t>(block.nextBlock)]) {
            next_ = block.nextBlock;
        }
        // The block is returned by value, so callers may edit it before writing it back.
        return std::pair{number, block};
    }

  private:
    RecordIo& io_;
    int slot_;
    std::int64_t next_;
    std::vector<bool> visited_;
};

} // namespace

std::string keyField(KeySection section, std::span<const std::uint8_t> record) {
    switch (section) {
    case customerNameSection:
        return decodeCustomerRecord(record).name;
    case itemNumberSection:
        return decodeInventoryRecord(record).itemNumber;
    case itemDescriptionSection:
        break;
    }
    // Reached for itemDescriptionSection and for any section value outside the enum.
    return decodeInventoryRecord(record).description;
}

KeyBlock decodeKeyBlock(std::span<const std::uint8_t> bytes) {
    const auto record = fixedRecord<kKeyBlockLength>(bytes);
    KeyBlock block;
    for (std::size_t i = 0; i < kSlotsPerBlock; ++i) {
        block.slots[i] = getInt16(record, 2 * i);
    }
    // The link follows the 126 slots, at offset 252.
    block.nextBlock = getInt16(record, 2 * kSlotsPerBlock);
    return block;
}

std::array<std::uint8_t, kKeyBlockLength> encodeKeyBlock(const KeyBlock& block) {
    std::array<std::uint8_t, kKeyBlockLength> bytes{};
    for (std::size_t i = 0; i < kSlotsPerBlock; ++i) {
        putInt16(bytes, 2 * i, block.slots[i]);
    }
    putInt16(bytes, 2 * kSlotsPerBlock, block.nextBlock);
    return bytes;
}

KeyBlock readKeyBlock(RecordIo& io, int slot, std::int64_t n) {
    return decodeKeyBlock(io.readRecord(slot, n));
}

void writeKeyBlock(RecordIo& io, int slot, std::int64_t n, const KeyBlock& block) {
    io.writeRecord(slot, n, encodeKeyBlock(block));
}

int keyLetterIndex(char c) {
    // Case is folded, so c and C both give 3.
    if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
    if (c >= 'a' && c <= 'z') return c - 'a' + 1;
    return 0;
}

std::optional<KeyMatch> findKey(RecordIo& io, int indexSlot, int dataSlot, KeySection section,
                                std::string_view searchText) {
    if (searchText.empty() || !isValidSection(section)) return std::nullopt;
    const int letterIndex = keyLetterIndex(searchText.front());
    if (letterIndex == 0) return std::nullopt;
    // The first letter chooses the chain without regard to case, but the match below is
    // case-sensitive. For example, "smith" walks chain 19 of the customer section yet does not
    // match "SMITH".
    ChainWalk walk(io, indexSlot, headBlock(section, letterIndex));
    while (auto link = walk.next()) {
        for (const std::int16_t recordNumber : link->second.slots) {
            // Empty slots are skipped; every filled slot costs one data-record read until a match
            // is found.
            if (recordNumber < 1) continue;
            std::vector<std::uint8_t> record = io.readRecord(dataSlot, recordNumber);
            if (keyField(section, record).find(searchText) != std::string::npos) {
                return KeyMatch{recordNumber, std::move(record)};
            }
        }
    }
    return std::nullopt;
}

std::vector<std::int16_t> listKeys(RecordIo& io, int indexSlot, KeySection section,
                                   int letterIndex) {
    std::vector<std::int16_t> values;
    if (!isValidSection(section) || letterIndex < 1 || letterIndex > kLettersPerSection) {
        return values;
    }
    ChainWalk walk(io, indexSlot, headBlock(section, letterIndex));
    while (auto link = walk.next()) {
        // All 126 slots of each visited block are appended, so the result's size is 126 times the
        // number of blocks walked.
        values.insert(values.end(), link->second.slots.begin(), link->second.slots.end());
    }
    return values;
}

std::optional<KeyPlacement> planKey(RecordIo& io, int indexSlot, KeySection section,
                                    int letterIndex, std::int64_t recordNumber,
                                    std::int64_t walkFrom) {
    if (!isValidSection(section) || letterIndex < 1 || letterIndex > kLettersPerSection ||
        recordNumber < 1 || recordNumber > kMaxKeyBlock) {
        return std::nullopt;
    }
    ChainWalk walk(io, indexSlot,
                   isBlockRecord(walkFrom) ? walkFrom : headBlock(section, letterIndex));
    // The start is always a valid block number, so the first next() returns a block and last is
    // set.
    auto last = walk.next();
    while (auto link = walk.next())
        last = std::move(link);
    auto& [blockNumber, block] = *last;

    const auto filed = static_cast<std::int16_t>(recordNumber);
    // Only the chain's last block is searched; empty slots in earlier blocks are not reused.
    auto empty = std::find_if(block.slots.begin(), block.slots.end(),
                              [](std::int16_t value) { return value < 1; });
    if (empty != block.slots.end()) {
        *empty = filed;
        // Forced to 0 so that the receiving block ends the chain, even if it held a link the walk
        // refused to follow.
        block.nextBlock = 0;
        return KeyPlacement{blockNumber, block};
    }
    const std::int64_t appended = std::max(
        recordsInLength(io.fileLength(indexSlot), kKeyBlockLength) + 1, kFirstOverflowBlock);
    if (appended > kMaxKeyBlock) return std::nullopt;
    block.nextBlock = static_cast<std::int16_t>(appended);
    // The new block is empty but for slot 1; linkFrom carries the old tail, now pointing to it.
    KeyPlacement placement{appended, KeyBlock{}, NumberedBlock{blockNumber, block}};
    placement.block.slots[0] = filed;
    return placement;
}

std::optional<KeyPlacement> placeKey(RecordIo& io, int indexSlot, KeySection section,
                                     int letterIndex, std::int64_t recordNumber,
                                     std::int64_t walkFrom) {
    auto placement = planKey(io, indexSlot, section, letterIndex, recordNumber, walkFrom);
    // Only the link is written here; the receiving block is left for addKey or the caller to
    // write.
    if (placement && placement->linkFrom)
        writeKeyBlock(io, indexSlot, placement->linkFrom->blockNumber, placement->linkFrom->block);
    return placement;
}

std::optional<KeyPlacement> addKey(RecordIo& io, int indexSlot, KeySection section, int letterIndex,
                                   std::int64_t recordNumber) {
    auto placement = placeKey(io, indexSlot, section, letterIndex, recordNumber);
    // The receiving block is written after any link placeKey wrote.
    if (placement) writeKeyBlock(io, indexSlot, placement->blockNumber, placement->block);
    return placement;
}

bool removeKey(RecordIo& io, int indexSlot, KeySection section, int letterIndex,
               std::int64_t recordNumber) {
    if (!isValidSection(section) || letterIndex < 1 || letterIndex > kLettersPerSection)
        return false;
    bool removed = false;
    ChainWalk walk(io, indexSlot, headBlock(section, letterIndex));
    while (auto link = walk.next()) {
        auto& [blockNumber, block] = *link;
        bool changed = false;
        for (std::int16_t& value : block.slots) {
            // value < 1 keeps empty slots from matching, so removing record number 0 clears
            // nothing.
            if (value < 1 || value != recordNumber) continue;
            value = 0;
            changed = true;
        }
        // Unchanged blocks are not rewritten, and the walk goes on, so copies in later blocks are
        // cleared too.
        if (!changed) continue;
        writeKeyBlock(io, indexSlot, blockNumber, block);
        removed = true;
    }
    return removed;
}

bool isKeyFiled(RecordIo& io, int indexSlot, KeySection section, int letterIndex,
                std::int64_t recordNumber) {
    const std::vector<std::int16_t> filed = listKeys(io, indexSlot, section, letterIndex);
    // Numbers below 1 are rejected so that empty slots never count as filed.
    return recordNumber >= 1 && std::ranges::find(filed, recordNumber) != filed.end();
}

} // namespace vantro::records
