/*
 * Feeds random and deliberately damaged bytes to the record readers and the index operations.
 * RandomBytes supplies a seeded stream of bytes and small two-byte numbers. expectRoundTrip checks
 * that whatever a reader makes of arbitrary bytes, once written, reads and writes back unchanged.
 * The index test builds files whose links form chains, cycles and self-links. It checks that
 * searches, listings and additions return, never place a key among the category blocks, and leave
 * those blocks as they were.
 */
#include "records/category_totals.h"
#include "records/control_record.h"
#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/journal_record.h"
#include "records/key_index.h"
#include "records/memory_record_io.h"
#include "records/sales_item_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace vantro::records {
namespace {

class RandomBytes {
  public:
    explicit RandomBytes(unsigned seed) : engine_(seed) {}

    // Takes the engine output modulo limit, so limit must be at least 1.
    int below(int limit) { return static_cast<int>(engine_() % static_cast<unsigned>(limit)); }

    std::vector<std::uint8_t> bytes(std::size_t count) {
        std::vector<std::uint8_t> result(count);
        for (auto& b : result)
            b = static_cast<std::uint8_t>(engine_());
        return result;
    }

    // Mostly small 2-byte values at every even offset, so links and slots point into
    // the file and form chains, cycles and self-links.
    void scatterSmallNumbers(std::vector<std::uint8_t>& bytes, int limit) {
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            // About a third of the pairs keep their random bytes.
            if (below(3) == 0) continue;
            // Values run from -2 to limit-3 and are stored low byte first, so -2 and -1 become FE
            // FF and FF FF and read as negative slots or links.
            const auto value = static_cast<std::uint16_t>(below(limit) - 2);
            bytes[i] = static_cast<std::uint8_t>(value & 0xFF);
            bytes[i + 1] = static_cast<std::uint8_t>(value >> 8);
        }
    }

  private:
    std::mt19937 engine_;
};

// What a reader makes of any bytes is written whole: writing it, reading that and
// writing again gives the same bytes.
template <class Decode, class Encode>
void expectRoundTrip(std::span<const std::uint8_t> bytes, Decode decode, Encode encode,
                     const char* layout) {
    // The first encode settles whatever the decoder made of the arbitrary bytes; only the second
    // pass must reproduce that exactly.
    const auto written = encode(decode(bytes));
    EXPECT_EQ(encode(decode(written)), written) << layout << " from " << bytes.size() << " bytes";
}

TEST(RecordRobustness, ReadersTakeAnyBytesOfAnyLength) {
    RandomBytes random(1);
    for (int round = 0; round < 500; ++round) {
        const auto bytes = random.bytes(static_cast<std::size_t>(random.below(300)));
        expectRoundTrip(bytes, decodeControlRecord, encodeControlRecord, "control");
        expectRoundTrip(bytes, decodeJournalRecord, encodeJournalRecord, "journal");
        expectRoundTrip(bytes, decodeCustomerRecord, encodeCustomerRecord, "customer");
        expectRoundTrip(bytes, decodeSalesItemRecord, encodeSalesItemRecord, "sales item");
        expectRoundTrip(bytes, decodeInventoryRecord, encodeInventoryRecord, "inventory");
        expectRoundTrip(bytes, decodeKeyBlock, encodeKeyBlock, "key block");
        expectRoundTrip(bytes, decodeCategoryRecord, encodeCategoryRecord, "category");
        // These calls have no expectations: they pass as long as they return on whatever the
        // readers produced.
        decodeStoreName(decodeControlRecord(bytes));
        accountEffect(decodeJournalRecord(bytes));
        statusText(decodeSalesItemRecord(bytes).status);
        isFiledInIndex(decodeInventoryRecord(bytes));
    }
}

TEST(RecordRobustness, IndexOperationsEndOnDamagedFiles) {
    constexpr int kIndex = 5;
    constexpr int kData = 2;
    RandomBytes random(2);
    for (int round = 0; round < 60; ++round) {
        const int blocks = random.below(100);
        // Up to 99 whole blocks plus a partial trailing block. Numbers run up to blocks+1, so
        // links point into the file or just past its end.
        auto index = random.bytes(static_cast<std::size_t>(blocks) * kKeyBlockLength +
                                  static_cast<std::size_t>(random.below(254)));
        random.scatterSmallNumbers(index, blocks + 4);
        const bool customers = random.below(2) == 0;
        const std::size_t dataLength = customers ? kCustomerRecordLength : kInventoryRecordLength;
        auto data = random.bytes(static_cast<std::size_t>(random.below(40)) * dataLength);

        MemoryRecordIo io;
        io.open(kIndex, kKeyBlockLength, index);
        io.open(kData, dataLength, data);
        // Blocks 79 to 82 exist only when the file has at least 82 whole blocks, so only then is
        // there anything to compare.
        const std::vector<std::uint8_t> categoriesBefore =
            blocks >= 82
                ? std::vector<std::uint8_t>(index.begin() + 78 * 254, index.begin() + 82 * 254)
                : std::vector<std::uint8_t>{};

        for (int step = 0; step < 10; ++step) {
            const auto section =
                static_cast<KeySection>(customers ? customerNameSection : 1 + random.below(2));
            // Letters 0 and 27 lie outside 1 to 26, and record numbers from -100 to 39899 include
            // values no slot can hold, so the refusal paths are exercised too.
            const int letterIndex = random.below(28);
            std::string text(1, static_cast<char>('A' + random.below(26)));
            for (int i = random.below(3); i > 0; --i)
                text += static_cast<char>(random.below(256));
            findKey(io, kIndex, kData, section, text);
            const auto keys = listKeys(io, kIndex, section, letterIndex);
            // Whatever links it follows, listKeys returns whole blocks.
            EXPECT_EQ(keys.size() % kSlotsPerBlock, 0u);
            const auto placement =
                addKey(io, kIndex, section, letterIndex, random.below(40000) - 100);
            if (placement) {
                // A placement may land in a head block or an overflow block, never in the range
                // between them where the category records lie.
                EXPECT_TRUE(placement->blockNumber <= kLastHeadBlock ||
                            placement->blockNumber >= kFirstOverflowBlock);
            }
        }
        if (!categoriesBefore.empty()) {
            EXPECT_EQ(std::vector<std::uint8_t>(io.bytes(kIndex).begin() + 78 * 254,
                                                io.bytes(kIndex).begin() + 82 * 254),
                      categoriesBefore);
        }
    }
}

} // namespace
} // namespace vantro::records
