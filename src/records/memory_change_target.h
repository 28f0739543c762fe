#pragma once

#include "records/change_note.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantro::records {

// Record files and the change note held in memory, by file name: for building a store
// before it goes to the disk, and for tests, which can stop the writing after any
// number of writes (the note counts as one) as a kill or a full disk would.
class MemoryChangeTarget : public ChangeTarget {
  public:
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::optional<std::string> note;
    // Writes that still reach the "disk"; nothing means no limit.
    std::optional<int> writesLeft;

    std::vector<std::uint8_t> readRecord(const std::string& file, std::size_t recordLength,
                                         std::int64_t n) override {
        std::vector<std::uint8_t> record(recordLength, 0);
        const auto found = files.find(file);
        if (found == files.end()) return record;
        const auto& bytes = found->second;
        const auto start = static_cast<std::size_t>(n - 1) * recordLength;
        for (std::size_t i = 0; i < recordLength && start + i < bytes.size(); ++i)
            record[i] = bytes[start + i];
        return record;
    }

    bool writeRecord(const std::string& file, std::int64_t n,
                     std::span<const std::uint8_t> bytes) override {
        if (!allowWrite()) return false;
        auto& data = files[file];
        const auto start = static_cast<std::size_t>(n - 1) * bytes.size();
        if (data.size() < start + bytes.size()) data.resize(start + bytes.size(), 0);
        std::copy(bytes.begin(), bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(start));
        return true;
    }

    bool writeNote(std::string_view text) override {
        if (!allowWrite()) return false;
        note = std::string(text);
        return true;
    }

    std::optional<std::string> readNote() override { return note; }

    bool removeNote() override {
        if (!allowWrite()) return false;
        note.reset();
        return true;
    }

  private:
    bool allowWrite() {
        if (!writesLeft) return true;
        if (*writesLeft == 0) return false;
        --*writesLeft;
        return true;
    }
};

} // namespace vantro::records
