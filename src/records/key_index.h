#pragma once

#include "records/record_io.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// FILEKEYS.DAT: for every letter of three sections, a chain of 254-byte blocks
// listing the record numbers of the data records whose key starts with that letter.
// Records 79 to 82 of the file hold the day's category totals, not blocks; the
// operations here never touch them.
namespace vantro::records {

inline constexpr std::size_t kKeyBlockLength = 254;
inline constexpr std::size_t kSlotsPerBlock = 126;
inline constexpr int kLettersPerSection = 26;
inline constexpr std::int64_t kLastHeadBlock = 78;
inline constexpr std::int64_t kFirstOverflowBlock = 83;
// The highest block number, and record number, a slot can hold.
inline constexpr std::int64_t kMaxKeyBlock = 32767;

enum KeySection : int {
    customerNameSection = 0,    // name of CustomerRecord, in CUSTFILE.DAT
    itemNumberSection = 1,      // itemNumber of InventoryRecord, in INVENTRY.DAT
    itemDescriptionSection = 2, // description of InventoryRecord, in INVENTRY.DAT
};

struct KeyBlock {
    std::array<std::int16_t, kSlotsPerBlock> slots{}; // below 1: an empty slot
    std::int16_t nextBlock = 0;                       // below 1: the end of the chain
};

KeyBlock decodeKeyBlock(std::span<const std::uint8_t> bytes);
std::array<std::uint8_t, kKeyBlockLength> encodeKeyBlock(const KeyBlock& block);

KeyBlock readKeyBlock(RecordIo& io, int slot, std::int64_t n);
void writeKeyBlock(RecordIo& io, int slot, std::int64_t n, const KeyBlock& block);

// 1 to 26 for "A" to "Z" and "a" to "z"; 0 for any other character.
int keyLetterIndex(char c);

// The first block of the chain of a section and letter index (1 to 26).
constexpr std::int64_t headBlock(KeySection section, int letterIndex) {
    return kLettersPerSection * static_cast<std::int64_t>(section) + letterIndex;
}

// The key field of a section's data record, at its full width.
std::string keyField(KeySection section, std::span<const std::uint8_t> record);

struct KeyMatch {
    std::int64_t recordNumber = 0;
    std::vector<std::uint8_t> record; // the data record as read
};

// The first record, in chain and slot order, of the chain of the text's first letter
// (either case) whose key field contains the text, compared with case. The data file
// of the section is open in dataSlot. A text that is empty or does not start with a
// letter finds nothing.
std::optional<KeyMatch> findKey(RecordIo& io, int indexSlot, int dataSlot, KeySection section,
                                std::string_view searchText);

// Every slot value of the chain, block after block, slot 1 first; empty slots
// included (callers skip values below 1).
std::vector<std::int16_t> listKeys(RecordIo& io, int indexSlot, KeySection section,
                                   int letterIndex);

// A block of the index and its record number in the file.
struct NumberedBlock {
    std::int64_t blockNumber = 0;
    KeyBlock block;
};

// The block that receives a filed record number, and its record number in the file.
struct KeyPlacement {
    std::int64_t blockNumber = 0;
    KeyBlock block;
    // When the chain's last block was full: that block, linked to the new one.
    std::optional<NumberedBlock> linkFrom{};
};

// Where a record number would be filed, as placeKey finds it, with nothing written: a
// writer that must not leave a link past the end of the file writes the new block
// before `linkFrom`.
std::optional<KeyPlacement> planKey(RecordIo& io, int indexSlot, KeySection section,
                                    int letterIndex, std::int64_t recordNumber,
                                    std::int64_t walkFrom = 0);

// Finds where a record number is filed: the first empty slot of the chain's last
// block, or slot 1 of a new block appended behind the file (never before record 83)
// and linked from the full last block, which is written here. Returns the receiving
// block with the number in place and its nextBlock 0, not yet written. Nothing is
// filed for a letter index outside 1 to 26 (keys that do not start with a letter stay
// out of the index), a record number outside 1 to 32767, or an index that would need
// a block beyond 32767.
// A caller that alone writes the index may pass the chain's last block as it last
// saw it (`walkFrom`), so that filing many keys never walks a chain twice.
std::optional<KeyPlacement> placeKey(RecordIo& io, int indexSlot, KeySection section,
                                     int letterIndex, std::int64_t recordNumber,
                                     std::int64_t walkFrom = 0);

// placeKey, then writes the receiving block.
std::optional<KeyPlacement> addKey(RecordIo& io, int indexSlot, KeySection section, int letterIndex,
                                   std::int64_t recordNumber);

// Empties every slot of the chain that holds the record number and writes each block
// that changed; true when there was one.
bool removeKey(RecordIo& io, int indexSlot, KeySection section, int letterIndex,
               std::int64_t recordNumber);

// True when the chain files the record number.
bool isKeyFiled(RecordIo& io, int indexSlot, KeySection section, int letterIndex,
                std::int64_t recordNumber);

} // namespace vantro::records
