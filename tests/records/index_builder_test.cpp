/*
 * Checks that IndexBuilder, filing the inventory and customer files into a key index, leaves the
 * same index bytes and reports the same block placements as filing every key one at a time with
 * addKey into an emptied index. The expected index is built by hand as 82 zero blocks, with blocks
 * 79-82 reset to blanks and block 80 holding the kept record. Keys are then filed in record order:
 * each item's number and then its description, followed by each customer's name. Because several
 * chains grow at the same time, their new blocks interleave, so a different filing order would
 * give different block numbers.
 */
#include "records/customer_record.h"
#include "records/index_builder.h"
#include "records/inventory_record.h"
#include "records/key_index.h"
#include "records/memory_record_io.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantro::records {
namespace {

// Slot numbers for the index, inventory and customer files inside one MemoryRecordIo.
constexpr int kIndex = 1;
constexpr int kItems = 2;
constexpr int kCustomers = 3;

// Builds an item with only its number and description set; every count stays at its default.
InventoryRecord item(std::string number, std::string description) {
    InventoryRecord record;
    record.itemNumber = std::move(number);
    record.description = std::move(description);
    return record;
}

// One reported placement: the block number a key went into and that block's contents, compared
// between the builder and the hand-built run.
struct Shown {
    std::int64_t blockNumber;
    KeyBlock block;
};

// The builder against filing every key one by one into an emptied index through the
// chain operations, on data that fills chains past a block in two sections at once,
// so that their new blocks interleave.
TEST(IndexBuilder, BuildsWhatFilingEveryKeyIntoAnEmptiedIndexLeaves) {
    MemoryRecordIo data;
    data.open(kItems, kInventoryRecordLength);
    // Besides ordinary items, the data holds an item with no number, one whose number starts with
    // a digit and one that starts with a lower-case letter, so filtering and section choice are
    // both exercised.
    std::vector<InventoryRecord> items = {item("DELETED-1", "gone"), item("", "no number"),
                                          item("1234", "bolt"), item("b7", "7 inch nail")};
    for (int n = 0; n < 260; ++n)
        items.push_back(item("A" + std::to_string(n), n % 2 ? "axe" : "Bucket"));
    InventoryRecord notIndexed = item("C1", "chain");
    // A negative re-order point makes the item not indexed, so neither of its keys may be filed.
    notIndexed.reorderPoint = -1;
    items.push_back(notIndexed);
    for (std::size_t r = 0; r < items.size(); ++r)
        writeInventoryRecord(data, kItems, static_cast<std::int64_t>(r + 1), items[r]);
    data.open(kCustomers, kCustomerRecordLength);
    for (std::int16_t n = 1; n <= 300; ++n) {
        CustomerRecord customer;
        // Customer 5 stores number 0 and is skipped; every third name starts with '@' instead of a
        // letter.
        customer.customerNumber = n == 5 ? 0 : n; // customer 5 is deleted
        customer.name = (n % 3 ? "SMITH " : "@NOLETTER ") + std::to_string(n);
        writeCustomerRecord(data, kCustomers, n, customer);
    }

    KeptRecords kept;
    // The kept record at index 1 is what shows up as block 80 in the expected index, as 252 '7'
    // bytes.
    kept[1] = std::vector<std::uint8_t>(252, '7');
    MemoryRecordIo expected;
    expected.open(kIndex, kKeyBlockLength, std::vector<std::uint8_t>(82 * kKeyBlockLength, 0));
    for (std::int64_t n = 79; n <= 82; ++n) {
        std::vector<std::uint8_t> record(kKeyBlockLength, n == 80 ? '7' : ' ');
        // Each reset block is blanks except its last two bytes, which are zero.
        record[252] = record[253] = 0;
        expected.writeRecord(kIndex, n, record);
    }
    std::vector<Shown> expectedShown;
    const auto fileKey = [&](KeySection section, const std::string& key, std::int64_t r) {
        // A placement is recorded only when addKey returns one, and the builder's show callback
        // must report the same sequence.
        if (auto placement = addKey(expected, kIndex, section, keyLetterIndex(key.front()), r))
            expectedShown.push_back({placement->blockNumber, placement->block});
    };
    for (std::size_t r = 0; r < items.size(); ++r) {
        // Items go in record order, number before description, and all items come before any
        // customer; the builder must keep the same order, because blocks are handed out as chains
        // overflow.
        if (!isFiledInIndex(items[r])) continue;
        fileKey(itemNumberSection, items[r].itemNumber, static_cast<std::int64_t>(r + 1));
        fileKey(itemDescriptionSection, items[r].description, static_cast<std::int64_t>(r + 1));
    }
    for (std::int64_t r = 1; r <= 300; ++r) {
        const CustomerRecord customer = readCustomerRecord(data, kCustomers, r);
        if (isFiledInIndex(customer, r)) fileKey(customerNameSection, customer.name, r);
    }

    IndexBuilder builder(kept);
    std::vector<Shown> shown;
    const auto show = [&](const FiledKey& key) { shown.push_back({key.blockNumber, key.block}); };
    builder.fileInventory(data, kItems, show);
    builder.fileCustomers(data, kCustomers, show);

    EXPECT_EQ(builder.bytes(), expected.bytes(kIndex));
    EXPECT_EQ(builder.blockCount(), 87); // 82, two new for A, one each for a, b and S
    ASSERT_EQ(shown.size(), expectedShown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].blockNumber, expectedShown[i].blockNumber) << i;
        // Only block numbers and slots are compared for each placement, in the order they were
        // reported.
        EXPECT_EQ(shown[i].block.slots, expectedShown[i].block.slots) << i;
    }
}

} // namespace
} // namespace vantro::records
