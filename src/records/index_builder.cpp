/*
 * Builds a new key index in memory. The constructor lays out empty head blocks and the category
 * records that readKeptRecords fetched from the old index. fileInventory and fileCustomers then
 * stream their data files through readRecordRun and hand each qualifying record's key letter to
 * file. file appends the record number to the tail block of the matching chain, tracked in
 * chainEnds_, and grows bytes_ by one block whenever that tail is full.
 */
#include "records/index_builder.h"

#include "records/byte_fields.h"
#include "records/category_totals.h"
#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/record_run.h"

#include <algorithm>
#include <cctype>

namespace vantro::records {
namespace {

// Bytes kept from each old category record when its date is dropped; the constructor writes a
// 16-bit 0 at this offset, so bytes 252 and 253 stay 0 unless a full 254-byte record is copied
// over them.
constexpr std::size_t kKeptLength = 252;

} // namespace

KeptRecords readKeptRecords(RecordIo& io, int slot, KeepDate keepDate) {
    KeptRecords kept;
    // Counts whole 254-byte blocks in the old file. With 80 blocks, a kept record numbered 81 or
    // 82 is past the end and stays empty.
    std::int64_t blocks = io.fileLength(slot) / static_cast<std::int64_t>(kKeyBlockLength);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        std::int64_t n = dailySetRecords[i];
        if (n > blocks) continue; // beyond the old index: kept empty
        auto bytes = io.readRecord(slot, n);
        // Truncating leaves the constructor's 0 in the last two bytes; with KeepDate::yes the
        // record is copied as read.
        if (keepDate == KeepDate::no) bytes.resize(kKeptLength);
        kept[i] = std::move(bytes);
    }
    return kept;
}

IndexBuilder::IndexBuilder(const KeptRecords& kept)
    : bytes_(static_cast<std::size_t>(kFirstOverflowBlock - 1) * kKeyBlockLength, 0) {
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const auto record = std::span(bytes_).subspan(
            static_cast<std::size_t>(dailySetRecords[i] - 1) * kKeyBlockLength, kKeyBlockLength);
        std::fill(record.begin(), record.end(), ' ');
        // Layout order matters: blanks, then 0 at offset 252, then the kept bytes over the front.
        // A record that was not kept ends up as blanks with a zero date.
        putInt16(record, kKeptLength, 0);
        if (kept[i]) std::copy(kept[i]->begin(), kept[i]->end(), record.begin());
    }
    // chainEnds_ is indexed by head block number (1 to 78) and entry 0 is never used; each chain
    // starts with its head as tail and no slots used.
    for (std::int64_t head = 1; head <= kLastHeadBlock; ++head)
        chainEnds_[static_cast<std::size_t>(head)].blockNumber = head;
}

void IndexBuilder::putSlot(std::int64_t blockNumber, std::size_t slot, std::int16_t value) {
    // Slot i sits at byte 2 * i of its block, so slot 126 is the nextBlock field at offset 252, as
    // in encodeKeyBlock.
    putInt16(bytes_, static_cast<std::size_t>(blockNumber - 1) * kKeyBlockLength + 2 * slot, value);
}

void IndexBuilder::file(KeySection section, char keyCharacter, std::int64_t recordNumber,
                        const ShowFiledKey& show) {
    const int letter = keyLetterIndex(keyCharacter);
    // Keys not starting with a letter stay out of the index, and so do record numbers
    // a slot cannot hold.
    if (letter == 0 || recordNumber > kMaxKeyBlock) return;
    // For example, itemNumberSection (1) with letter C (3) gives head 26 + 3 = 29.
    ChainEnd& end = chainEnds_[static_cast<std::size_t>(headBlock(section, letter))];
    if (end.used == kSlotsPerBlock) {
        // The last block is full: a new block behind the file, linked from it.
        const std::int64_t appended = blockCount() + 1;
        // At the block limit the key is dropped and the full tail is left unlinked.
        if (appended > kMaxKeyBlock) return;
        end.block.nextBlock = static_cast<std::int16_t>(appended);
        putSlot(end.blockNumber, kSlotsPerBlock, end.block.nextBlock);
        bytes_.resize(static_cast<std::size_t>(appended) * kKeyBlockLength, 0);
        // end refers into chainEnds_, so this moves the chain's tail to the new empty block; the
        // old block's slots are already in bytes_.
        end = ChainEnd{appended, 0, KeyBlock{}};
    }
    // Fits in 16 bits because record numbers above 32767 were rejected above.
    const auto filed = static_cast<std::int16_t>(recordNumber);
    const std::size_t slot = end.used++;
    end.block.slots[slot] = filed;
    putSlot(end.blockNumber, slot, filed);
    // block refers to the live tail in chainEnds_, so a callback that keeps it sees later filings
    // change it.
    if (show)
        show(FiledKey{end.blockNumber, end.block, slot, section, recordNumber,
                      static_cast<char>('A' + letter - 1)});
}

void IndexBuilder::fileInventory(RecordIo& io, int inventorySlot, const ShowFiledKey& show) {
    const std::int64_t count = inventoryCount(io.fileLength(inventorySlot));
    // Records 1 to count are read in runs; r is each record's number.
    readRecordRun(io, inventorySlot, kInventoryRecordLength, 1, count,
                  [&](std::int64_t r, std::span<const std::uint8_t> bytes) {
                      const InventoryRecord item = decodeInventoryRecord(bytes);
                      if (!isFiledInIndex(item)) return;
                      // An item is filed twice, so its record number appears in both the number
                      // and the description sections.
                      file(itemNumberSection, item.itemNumber.front(), r, show);
                      file(itemDescriptionSection, item.description.front(), r, show);
                  });
}

void IndexBuilder::fileCustomers(RecordIo& io, int customerSlot, const ShowFiledKey& show) {
    const std::int64_t count = customerCount(io.fileLength(customerSlot));
    readRecordRun(io, customerSlot, kCustomerRecordLength, 1, count,
                  [&](std::int64_t r, std::span<const std::uint8_t> bytes) {
                      const CustomerRecord customer = decodeCustomerKeyFields(bytes);
                      if (!isFiledInIndex(customer, r)) return;
                      file(customerNameSection, customer.name.front(), r, show);
                  });
}

} // namespace vantro::records
