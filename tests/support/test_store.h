#pragma once

#include "records/control_record.h"
#include "records/customer_record.h"
#include "records/journal_record.h"
#include "records/record_file.h"
#include "support/test_support.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A small store made by a test: `vantro setup` lays out the machine directory (program
// files, control record, empty data files) and the test writes its own record files.
namespace vantro::testsupport {

class TestStore {
  public:
    // `setupOptions` as for `vantro setup DIR ...` (for example --mono).
    explicit TestStore(const std::vector<std::string>& setupOptions = {});

    const std::filesystem::path& machine() const { return machine_; }
    // A file of the data drive: C, where a hard-disk store keeps data and programs, or
    // B on a diskette installation (--diskette), whose programs are on A.
    std::filesystem::path file(const std::string& name) const { return onDrive(dataDrive_, name); }
    std::filesystem::path onDrive(char drive, const std::string& name) const {
        return machine_ / std::string(1, drive) / name;
    }

    void write(const std::string& name, std::string_view bytes) const;
    std::string read(const std::string& name) const;

    records::ControlRecord control() const;
    void setControl(const records::ControlRecord& control) const;
    void setJournalCount(int count) const;
    // Adds settings to machine.conf (for example "drive-C-free = 0").
    void addMachineSettings(std::string_view lines) const;
    // What reached the printer (LPT1.PRN), cut at each CR LF; the bytes after the last
    // line end, if any, are the last entry.
    std::vector<std::string> printedLines() const;

  private:
    TempDir dir_;
    std::filesystem::path machine_;
    char dataDrive_ = 'C';
};

// The bytes of a record file holding the records in order.
template <class Record, class Encode>
std::string recordFile(const std::vector<Record>& records, Encode encode) {
    const auto bytes = records::recordFileBytes(records, encode);
    return std::string(bytes.begin(), bytes.end());
}

// Record n (from 1) of a record file's bytes; empty beyond the end.
std::string recordBytes(const std::string& file, std::size_t recordLength, std::int64_t n);

records::CustomerRecord customerRecord(int number, std::string name, float balance = 0);

// FILEKEYS.DAT holding every customer in use under the first letter of its name, in
// record order, as the index rebuild files them (78 head blocks, 4 category records).
std::string customerKeyIndex(const std::vector<records::CustomerRecord>& customers);

} // namespace vantro::testsupport
