#pragma once

#include "records/key_index.h"
#include "records/memory_record_io.h"
#include "records/record_io.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vantro::records {

// The day's category records 79 to 82 of the old index: their first 252 bytes (the
// index rebuild program gives them date 0), or all 254 (the store check, which may
// lose nothing); nothing for a record the old index did not have.
using KeptRecords = std::array<std::optional<std::vector<std::uint8_t>>, 4>;

enum class KeepDate { no, yes };

// Reads the kept records from an index open in `slot` (an empty file keeps none).
KeptRecords readKeptRecords(RecordIo& io, int slot, KeepDate keepDate = KeepDate::no);

// One record number filed: the block that received it, as it will be written.
struct FiledKey {
    std::int64_t blockNumber;
    const KeyBlock& block;
    KeySection section;
    std::int64_t recordNumber;
    char letter; // the key's letter, upper case
};
using ShowFiledKey = std::function<void(const FiledKey&)>;

// Builds a new key index in memory, exactly as filing every key into an emptied
// index would leave it on disk: 78 empty chains, the kept category records (blanks
// for one not kept, date 0 unless kept), then every usable item under its number and description
// and every customer in use under its name, in record order.
class IndexBuilder {
  public:
    explicit IndexBuilder(const KeptRecords& kept);

    void fileInventory(RecordIo& io, int inventorySlot, const ShowFiledKey& show);
    void fileCustomers(RecordIo& io, int customerSlot, const ShowFiledKey& show);

    // The index file's bytes.
    const std::vector<std::uint8_t>& bytes() { return image_.bytes(kSlot); }
    std::int64_t blockCount() { return image_.fileLength(kSlot) / 254; }

  private:
    static constexpr int kSlot = 1;

    void file(KeySection section, char keyCharacter, std::int64_t recordNumber,
              const ShowFiledKey& show);

    MemoryRecordIo image_;
    // The last block of each chain, so no chain is walked twice.
    std::array<std::int64_t, 3 * kLettersPerSection + 1> lastBlocks_{};
};

} // namespace vantro::records
