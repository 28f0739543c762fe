#include "records/index_builder.h"

#include "records/byte_fields.h"
#include "records/category_totals.h"
#include "records/customer_record.h"
#include "records/inventory_record.h"

#include <cctype>

namespace vantro::records {
namespace {

constexpr std::size_t kKeptLength = 252;

} // namespace

KeptRecords readKeptRecords(RecordIo& io, int slot, KeepDate keepDate) {
    KeptRecords kept;
    std::int64_t blocks = io.fileLength(slot) / static_cast<std::int64_t>(kKeyBlockLength);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        std::int64_t n = dailySetRecords[i];
        if (n > blocks) continue; // beyond the old index: kept empty
        auto bytes = io.readRecord(slot, n);
        if (keepDate == KeepDate::no) bytes.resize(kKeptLength);
        kept[i] = std::move(bytes);
    }
    return kept;
}

IndexBuilder::IndexBuilder(const KeptRecords& kept) {
    image_.open(kSlot, kKeyBlockLength);
    const std::vector<std::uint8_t> emptyBlock(kKeyBlockLength, 0);
    for (std::int64_t n = 1; n <= kLastHeadBlock; ++n)
        image_.writeRecord(kSlot, n, emptyBlock);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        std::vector<std::uint8_t> record(kKeyBlockLength, ' ');
        putInt16(record, kKeptLength, 0);
        if (kept[i]) std::copy(kept[i]->begin(), kept[i]->end(), record.begin());
        image_.writeRecord(kSlot, dailySetRecords[i], record);
    }
}

void IndexBuilder::file(KeySection section, char keyCharacter, std::int64_t recordNumber,
                        const ShowFiledKey& show) {
    int letter = keyLetterIndex(keyCharacter);
    auto placement = placeKey(image_, kSlot, section, letter, recordNumber,
                              lastBlocks_[headBlock(section, letter)]);
    if (!placement) return; // not a letter: such keys stay out of the index
    lastBlocks_[headBlock(section, letter)] = placement->blockNumber;
    if (show)
        show(FiledKey{placement->blockNumber, placement->block, section, recordNumber,
                      static_cast<char>('A' + letter - 1)});
    writeKeyBlock(image_, kSlot, placement->blockNumber, placement->block);
}

void IndexBuilder::fileInventory(RecordIo& io, int inventorySlot, const ShowFiledKey& show) {
    std::int64_t count = inventoryCount(io.fileLength(inventorySlot));
    for (std::int64_t r = 1; r <= count; ++r) {
        InventoryRecord item = readInventoryRecord(io, inventorySlot, r);
        if (!isFiledInIndex(item)) continue;
        file(itemNumberSection, item.itemNumber.front(), r, show);
        file(itemDescriptionSection, item.description.front(), r, show);
    }
}

void IndexBuilder::fileCustomers(RecordIo& io, int customerSlot, const ShowFiledKey& show) {
    std::int64_t count = customerCount(io.fileLength(customerSlot));
    for (std::int64_t r = 1; r <= count; ++r) {
        CustomerRecord customer = readCustomerRecord(io, customerSlot, r);
        if (!isFiledInIndex(customer, r)) continue;
        file(customerNameSection, customer.name.front(), r, show);
    }
}

} // namespace vantro::records
