#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/memory_record_io.h"
#include "records/text_search.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantro::records {
namespace {

constexpr int kIndex = 1;
constexpr int kData = 2;

struct Customer {
    std::int16_t number; // 0: deleted
    const char* name;
};

// Customers 1, 2, ... with their names, every one filed under its letter in file order
// (a deleted one too: a stale slot).
MemoryRecordIo customerStore(const std::vector<Customer>& customers) {
    MemoryRecordIo io;
    io.open(kIndex, kKeyBlockLength, std::vector<std::uint8_t>(82 * kKeyBlockLength, 0));
    io.open(kData, kCustomerRecordLength);
    std::int64_t n = 0;
    for (const Customer& c : customers) {
        CustomerRecord record;
        record.customerNumber = c.number;
        record.name = c.name;
        writeCustomerRecord(io, kData, ++n, record);
        EXPECT_TRUE(addKey(io, kIndex, customerNameSection, keyLetterIndex(c.name[0]), n));
    }
    return io;
}

bool inUse(std::int64_t n, std::span<const std::uint8_t> record) {
    return isInUse(decodeCustomerRecord(record), n);
}

TEST(TextSearch, CapitalsDoNotMatterAndAWholeMatchWins) {
    struct Case {
        const char* text;
        std::int64_t found; // 0: not found
    };
    // Record 1 is deleted but still filed; the A chain lists 1, 2, 3, 4 in that order.
    auto io = customerStore({{0, "ALLEN"},
                             {2, "ALLENBY, ROSE"},
                             {3, "ADAMS, ALBERT"},
                             {4, "ALLEN"},
                             {5, "SMITH, JOHN"}});
    const Case cases[] = {
        {"allen", 4},          // the whole name wins over ALLENBY filed before it
        {"Allenby", 2},        // contained, capitals or not
        {"al", 2},             // the first that contains it, after the deleted one
        {"ALLEN  ", 4},        // trailing blanks of the text do not count
        {"adams, albert", 3},  // a whole name with its comma and blank
        {"smith", 5},          // another letter's chain
        {"LEN", 0},            // the first letter picks the chain: L has none
        {"ALLENX", 0},         // nothing contains it
        {"1ALLEN", 0},         // not a letter
        {"", 0},
        {"   ", 0},
    };
    for (const Case& c : cases) {
        auto match = searchKeyText(io, kIndex, kData, customerNameSection, c.text, inUse);
        EXPECT_EQ(match ? match->recordNumber : 0, c.found) << '"' << c.text << '"';
    }
    // Without an acceptance test the deleted customer's stale slot counts.
    auto stale = searchKeyText(io, kIndex, kData, customerNameSection, "allen");
    ASSERT_TRUE(stale);
    EXPECT_EQ(stale->recordNumber, 1);
    EXPECT_EQ(decodeCustomerRecord(stale->record).name.substr(0, 5), "ALLEN");
}

TEST(TextSearch, AnItemNumberFindsThatItemAndNotALongerOne) {
    MemoryRecordIo io;
    io.open(kIndex, kKeyBlockLength, std::vector<std::uint8_t>(82 * kKeyBlockLength, 0));
    io.open(kData, kInventoryRecordLength);
    const char* numbers[] = {"a100", "A10", "B7"};
    std::int64_t n = 0;
    for (const char* number : numbers) {
        InventoryRecord item;
        item.itemNumber = number;
        io.writeRecord(kData, ++n, encodeInventoryRecord(item));
        ASSERT_TRUE(addKey(io, kIndex, itemNumberSection, keyLetterIndex(number[0]), n));
    }
    auto exact = searchKeyText(io, kIndex, kData, itemNumberSection, "a10");
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->recordNumber, 2);
    auto contained = searchKeyText(io, kIndex, kData, itemNumberSection, "A1");
    ASSERT_TRUE(contained);
    EXPECT_EQ(contained->recordNumber, 1);
    // The description section has no chains filed: nothing there.
    EXPECT_FALSE(searchKeyText(io, kIndex, kData, itemDescriptionSection, "A10"));
}

} // namespace
} // namespace vantro::records
