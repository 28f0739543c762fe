/*
 * Maps each open slot to a file name and record length, over a map of file contents that the
 * caller owns and must keep alive, so the bytes stay in the caller's map after this object is
 * gone. Opening binds a slot to a name and adds an empty file when none exists. Reads, writes and
 * lengths look the name up on every call, and a file grows with zero bytes as records past its end
 * are written.
 */
#pragma once

#include "records/record_files.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantro::records {

// Record files opened by name over files held in memory by name (as a
// MemoryChangeTarget holds them): for tools that build a store before it goes to the
// disk through the same code that works on the disk. A slot not open throws.
class MemoryRecordFiles : public RecordFiles {
  public:
    explicit MemoryRecordFiles(std::map<std::string, std::vector<std::uint8_t>>& files)
        : files_(files) {}

    void openRecords(int slot, std::string_view name, int recordLength) override {
        open_[slot] = {std::string(name), static_cast<std::size_t>(recordLength)};
        files_[std::string(name)];
    }

    // Opens first, so the name is bound even when the file was missing, then empties its bytes.
    void openEmptyRecords(int slot, std::string_view name, int recordLength) override {
        openRecords(slot, name, recordLength);
        files_[std::string(name)].clear();
    }

    void closeRecords(int slot) override { open_.erase(slot); }

    // Moves the map node to the new key, so the bytes change name without being copied; an
    // existing `to` is dropped first, and renaming a file to its own name leaves it as it was.
    void renameFile(std::string_view from, std::string_view to) override {
        auto node = files_.extract(std::string(from));
        if (node.empty()) throw std::runtime_error("no file " + std::string(from) + " to rename");
        files_.erase(std::string(to));
        node.key() = std::string(to);
        files_.insert(std::move(node));
    }

    // A record past the end comes back as zeros, and a last record cut short is padded with zeros.
    std::vector<std::uint8_t> readRecord(int slot, std::int64_t n) override {
        const Open& o = opened(slot);
        const std::vector<std::uint8_t>& bytes = files_[o.name];
        std::vector<std::uint8_t> record(o.recordLength, 0);
        const std::size_t start = offset(o, n);
        for (std::size_t i = 0; i < o.recordLength && start + i < bytes.size(); ++i)
            record[i] = bytes[start + i];
        return record;
    }

    void writeRecord(int slot, std::int64_t n, std::span<const std::uint8_t> bytes) override {
        const Open& o = opened(slot);
        if (bytes.size() != o.recordLength) throw std::logic_error("wrong record length");
        std::vector<std::uint8_t>& data = files_[o.name];
        const std::size_t start = offset(o, n);
        // Writing record 5 of 10-byte records into a 20-byte file grows it to 50 bytes, leaving
        // zeros at bytes 20 to 39.
        if (data.size() < start + bytes.size()) data.resize(start + bytes.size(), 0);
        std::copy(bytes.begin(), bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(start));
    }

    std::int64_t fileLength(int slot) override {
        return static_cast<std::int64_t>(files_[opened(slot).name].size());
    }

  private:
    struct Open {
        std::string name;
        std::size_t recordLength = 0;
    };

    const Open& opened(int slot) const {
        const auto found = open_.find(slot);
        if (found == open_.end()) throw std::logic_error("slot not open");
        return found->second;
    }

    static std::size_t offset(const Open& o, std::int64_t n) {
        if (n < 1) throw std::logic_error("record number below 1");
        return static_cast<std::size_t>(n - 1) * o.recordLength;
    }

    std::map<std::string, std::vector<std::uint8_t>>& files_;
    std::map<int, Open> open_;
};

} // namespace vantro::records
