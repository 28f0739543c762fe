#include "records/text_search.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vantro::records {
namespace {

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upperCase(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), upper);
    return result;
}

// Trailing blanks and zero bytes (a field never filled in) dropped.
std::string_view withoutTrailingFill(std::string_view text) {
    const auto end = text.find_last_not_of(std::string_view(" \0", 2));
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

} // namespace

std::optional<KeyMatch> searchKeyText(RecordIo& io, int indexSlot, int dataSlot,
                                      KeySection section, std::string_view text,
                                      const AcceptRecord& accept) {
    const std::string wanted = upperCase(withoutTrailingFill(text));
    if (wanted.empty()) return std::nullopt;
    const int letterIndex = keyLetterIndex(wanted.front());
    if (letterIndex == 0) return std::nullopt;

    std::optional<KeyMatch> firstContaining;
    for (const std::int16_t recordNumber : listKeys(io, indexSlot, section, letterIndex)) {
        if (recordNumber < 1) continue;
        std::vector<std::uint8_t> record = io.readRecord(dataSlot, recordNumber);
        const std::string field = upperCase(withoutTrailingFill(keyField(section, record)));
        if (field.find(wanted) == std::string::npos) continue;
        if (accept && !accept(recordNumber, record)) continue;
        if (field == wanted) return KeyMatch{recordNumber, std::move(record)};
        if (!firstContaining) firstContaining = KeyMatch{recordNumber, std::move(record)};
    }
    return firstContaining;
}

} // namespace vantro::records
