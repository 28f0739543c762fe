#pragma once

#include "records/record_io.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vantro::records {

// Record files held in memory, one per slot: for building a file whole before it
// goes to the disk, and for tests. Reads beyond the end give zero bytes, as on the
// disk; a record number below 1 or an unopened slot is a fault of the caller and throws.
class MemoryRecordIo : public records::RecordIo {
  public:
    struct File {
        std::size_t recordLength = 0;
        std::vector<std::uint8_t> bytes;
        int reads = 0;
        std::vector<std::int64_t> writes; // record numbers, in order
    };

    void open(int slot, std::size_t recordLength, std::vector<std::uint8_t> bytes = {}) {
        files_[slot] = File{recordLength, std::move(bytes), 0, {}};
    }

    File& file(int slot) {
        auto found = files_.find(slot);
        if (found == files_.end()) throw std::logic_error("slot not open");
        return found->second;
    }

    std::vector<std::uint8_t>& bytes(int slot) { return file(slot).bytes; }

    std::vector<std::uint8_t> readRecord(int slot, std::int64_t n) override {
        File& f = file(slot);
        std::vector<std::uint8_t> record(f.recordLength, 0);
        const std::size_t start = offset(f, n);
        if (start < f.bytes.size()) {
            const std::size_t count = std::min(f.recordLength, f.bytes.size() - start);
            std::copy_n(f.bytes.begin() + static_cast<std::ptrdiff_t>(start), count,
                        record.begin());
        }
        ++f.reads;
        return record;
    }

    void writeRecord(int slot, std::int64_t n, std::span<const std::uint8_t> bytes) override {
        File& f = file(slot);
        if (bytes.size() != f.recordLength) throw std::logic_error("wrong record length");
        const std::size_t start = offset(f, n);
        if (f.bytes.size() < start + f.recordLength) f.bytes.resize(start + f.recordLength, 0);
        std::copy(bytes.begin(), bytes.end(), f.bytes.begin() + static_cast<std::ptrdiff_t>(start));
        f.writes.push_back(n);
        writeLog.emplace_back(slot, n);
    }

    std::int64_t fileLength(int slot) override {
        return static_cast<std::int64_t>(file(slot).bytes.size());
    }

    // Every write of every slot, in order: (slot, record number).
    std::vector<std::pair<int, std::int64_t>> writeLog;

  private:
    static std::size_t offset(const File& f, std::int64_t n) {
        if (n < 1) throw std::logic_error("record number below 1");
        return static_cast<std::size_t>(n - 1) * f.recordLength;
    }

    std::map<int, File> files_;
};

} // namespace vantro::records
