#pragma once

#include "records/key_index.h"
#include "records/record_io.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

// The text search of the maintenance programs (customer name, item number, item
// description): unlike findKey, capitals or not do not matter, and a whole match wins.
namespace vantro::records {

// Whether a record found through the index counts (a stale slot may point at a deleted
// customer or item): the record number and the data record as read.
using AcceptRecord =
    std::function<bool(std::int64_t recordNumber, std::span<const std::uint8_t> record)>;

// The first accepted record, in chain and slot order, of the chain of the text's first
// letter (either case) whose key field equals the text, capitals or not and trailing
// blanks dropped; failing that, the first whose key field contains the text. A text
// that is empty or does not start with a letter finds nothing. No `accept` accepts all.
std::optional<KeyMatch> searchKeyText(RecordIo& io, int indexSlot, int dataSlot,
                                      KeySection section, std::string_view text,
                                      const AcceptRecord& accept = {});

} // namespace vantro::records
