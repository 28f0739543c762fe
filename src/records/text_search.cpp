/*
 * Searches one letter's chain of the key index for a record whose key field matches a text,
 * reading each candidate from the data file. An exact match, ignoring case and trailing fill,
 * returns at once, and the first partial match is kept as the fallback.
 */
#include "records/text_search.h"

#include "records/byte_fields.h"

#include <string>
#include <utility>
#include <vector>

namespace vantro::records {

std::optional<KeyMatch> searchKeyText(RecordIo& io, int indexSlot, int dataSlot,
                                      KeySection section, std::string_view text,
                                      const AcceptRecord& accept) {
    const std::string wanted = upperCase(withoutTrailingFill(text));
    if (wanted.empty()) return std::nullopt;
    const int letterIndex = keyLetterIndex(wanted.front());
    // An index of 0 gives no chain to search, so nothing is found.
    if (letterIndex == 0) return std::nullopt;

    std::optional<KeyMatch> firstContaining;
    for (const std::int16_t recordNumber : listKeys(io, indexSlot, section, letterIndex)) {
        if (recordNumber < 1) continue;
        std::vector<std::uint8_t> record = io.readRecord(dataSlot, recordNumber);
        const std::string field = upperCase(withoutTrailingFill(keyField(section, record)));
        if (field.find(wanted) == std::string::npos) continue;
        // accept is called only for records whose field already contains the text.
        if (accept && !accept(recordNumber, record)) continue;
        if (field == wanted) return KeyMatch{recordNumber, std::move(record)};
        // Later partial matches never replace the first one kept.
        if (!firstContaining) firstContaining = KeyMatch{recordNumber, std::move(record)};
    }
    return firstContaining;
}

} // namespace vantro::records
