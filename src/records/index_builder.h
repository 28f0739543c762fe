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
    std::size_t slot; // the slot of the block that received the record number
    KeySection section;
    std::int64_t recordNumber;
    char letter; // the key's letter, upper case
};
using ShowFiledKey = std::function<void(const FiledKey&)>;

// Builds a new key index in memory, exactly as filing every key into an emptied
// index would leave it on disk: 78 empty chains, the kept category records (blanks
// for one not kept, date 0 unless kept), then every usable item under its number and description
// and every customer in use under its name, in record order. The data files are read
// a run of records at a time, and each chain's last block is kept at hand, so filing a
// key costs the same however long the files are.
class IndexBuilder {
  public:
    explicit IndexBuilder(const KeptRecords& kept);

    void fileInventory(RecordIo& io, int inventorySlot, const ShowFiledKey& show);
    void fileCustomers(RecordIo& io, int customerSlot, const ShowFiledKey& show);

    // The index file's bytes.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::int64_t blockCount() const {
        return static_cast<std::int64_t>(bytes_.size() / kKeyBlockLength);
    }

  private:
    // The last block of a chain, as it stands in bytes_.
    struct ChainEnd {
        std::int64_t blockNumber = 0;
        std::size_t used = 0; // slots filled
        KeyBlock block;
    };

    void file(KeySection section, char keyCharacter, std::int64_t recordNumber,
              const ShowFiledKey& show);
    void putSlot(std::int64_t blockNumber, std::size_t slot, std::int16_t value);

    std::vector<std::uint8_t> bytes_;
    std::array<ChainEnd, 3 * kLettersPerSection + 1> chainEnds_{};
};

} // namespace vantro::records
