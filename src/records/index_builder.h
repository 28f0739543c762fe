#pragma once

#include "records/key_index.h"
#include "records/memory_record_io.h"
#include "records/record_io.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vantro::index_rebuild {

// The first 252 bytes of the day's category records 79 to 82 of the old index;
// nothing for a record the old index did not have.
using KeptRecords = std::array<std::optional<std::vector<std::uint8_t>>, 4>;

// Reads the kept records from an index open in `slot` (an empty file keeps none).
KeptRecords readKeptRecords(records::RecordIo& io, int slot);

// One record number filed: the block that received it, as it will be written.
struct FiledKey {
    std::int64_t blockNumber;
    const records::KeyBlock& block;
    records::KeySection section;
    std::int64_t recordNumber;
    char letter; // the key's letter, upper case
};
using ShowFiledKey = std::function<void(const FiledKey&)>;

// Builds a new key index in memory, exactly as filing every key into an emptied
// index would leave it on disk: 78 empty chains, the kept category records with date
// 0, then every usable item under its number and description and every customer in
// use under its name, in record order.
class IndexBuilder {
  public:
    explicit IndexBuilder(const KeptRecords& kept);

    void fileInventory(records::RecordIo& io, int inventorySlot, const ShowFiledKey& show);
    void fileCustomers(records::RecordIo& io, int customerSlot, const ShowFiledKey& show);

    // The index file's bytes.
    const std::vector<std::uint8_t>& bytes() { return image_.bytes(kSlot); }
    std::int64_t blockCount() { return image_.fileLength(kSlot) / 254; }

  private:
    static constexpr int kSlot = 1;

    void file(records::KeySection section, char keyCharacter, std::int64_t recordNumber,
              const ShowFiledKey& show);

    records::MemoryRecordIo image_;
    // The last block of each chain, so no chain is walked twice.
    std::array<std::int64_t, 3 * records::kLettersPerSection + 1> lastBlocks_{};
};

} // namespace vantro::index_rebuild
