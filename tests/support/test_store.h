#pragma once

#include "records/control_record.h"
#include "support/record_files.h"
#include "support/run_vantro.h"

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

    // The inventory file, on the drive the control record names for it.
    std::string readInventory() const;
    // What `vantro check` finds in the store; empty when it is sound.
    std::string checkFindings() const;

  private:
    TempDir dir_;
    std::filesystem::path machine_;
    char dataDrive_ = 'C';
};

} // namespace vantro::testsupport
