#include "index_rebuild/index_builder.h"

#include "records/byte_fields.h"
#include "records/category_totals.h"
#include "records/customer_record.h"
#include "records/inventory_record.h"

#include <cctype>

namespace vantro::index_rebuild {
namespace {

constexpr std::size_t kKeptLength = 252;

} // namespace

KeptRecords readKeptRecords(records::RecordIo& io, int slot) {
    KeptRecords kept;
    std::int64_t blocks = io.fileLength(slot) / static_cast<std::int64_t>(records::kKeyBlockLength);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        std::int64_t n = records::dailySetRecords[i];
        if (n > blocks) continue; // beyond the old index: kept empty
        auto bytes = io.readRecord(slot, n);
        bytes.resize(kKeptLength);
        kept[i] = std::move(bytes);
    }
    return kept;
}

IndexBuilder::IndexBuilder(const KeptRecords& kept) {
    image_.open(kSlot, records::kKeyBlockLength);
    const std::vector<std::uint8_t> emptyBlock(records::kKeyBlockLength, 0);
    for (std::int64_t n = 1; n <= records::kLastHeadBlock; ++n)
        image_.writeRecord(kSlot, n, emptyBlock);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        std::vector<std::uint8_t> record(records::kKeyBlockLength, ' ');
        if (kept[i]) std::copy(kept[i]->begin(), kept[i]->end(), record.begin());
        records::putInt16(record, kKeptLength, 0);
        image_.writeRecord(kSlot, records::dailySetRecords[i], record);
    }
}

void IndexBuilder::file(records::KeySection section, char keyCharacter, std::int64_t recordNumber,
                        const ShowFiledKey& show) {
    int letter = records::keyLetterIndex(keyCharacter);
    auto placement = records::placeKey(image_, kSlot, section, letter, recordNumber,
                                       lastBlocks_[records::headBlock(section, letter)]);
    if (!placement) return; // not a letter: such keys stay out of the index
    lastBlocks_[records::headBlock(section, letter)] = placement->blockNumber;
    if (show)
        show(FiledKey{placement->blockNumber, placement->block, section, recordNumber,
                      static_cast<char>('A' + letter - 1)});
    records::writeKeyBlock(image_, kSlot, placement->blockNumber, placement->block);
}

void IndexBuilder::fileInventory(records::RecordIo& io, int inventorySlot,
                                 const ShowFiledKey& show) {
    std::int64_t count = records::inventoryCount(io.fileLength(inventorySlot));
    for (std::int64_t r = 1; r <= count; ++r) {
        records::InventoryRecord item = records::readInventoryRecord(io, inventorySlot, r);
        if (!records::isFiledInIndex(item)) continue;
        file(records::itemNumberSection, item.itemNumber.front(), r, show);
        file(records::itemDescriptionSection, item.description.front(), r, show);
    }
}

void IndexBuilder::fileCustomers(records::RecordIo& io, int customerSlot,
                                 const ShowFiledKey& show) {
    std::int64_t count = records::customerCount(io.fileLength(customerSlot));
    for (std::int64_t r = 1; r <= count; ++r) {
        records::CustomerRecord customer = records::readCustomerRecord(io, customerSlot, r);
        if (!records::isFiledInIndex(customer, r)) continue;
        file(records::customerNameSection, customer.name.front(), r, show);
    }
}

} // namespace vantro::index_rebuild
