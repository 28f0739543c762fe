#pragma once

#include "records/control_record.h"
#include "support/bytes.h"
#include "support/host_files.h"
#include "tools/setup_command.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>

namespace vantro::bench {

using testsupport::readFile;
using testsupport::writeFile;

// Adds an encoded record to the bytes of a record file.
template <std::size_t N>
void appendRecord(std::string& bytes, const std::array<std::uint8_t, N>& record) {
    bytes += testsupport::toString(record);
}

// A hard-disk store made by the set-up in a fresh temporary folder, which goes with
// everything in it when the object goes.
class ScratchStore {
  public:
    ScratchStore() : machine_(dir_.path() / "store") {
        std::ostringstream out, err;
        if (tools::runSetupCommand({machine_.string()}, out, err) != 0)
            throw std::runtime_error(err.str());
    }
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

    const std::filesystem::path& machine() const { return machine_; }
    // A file of drive C.
    std::filesystem::path file(const std::string& name) const { return machine_ / "C" / name; }

    // Sets the journal count of the control record.
    void setJournalCount(std::int16_t count) const {
        const std::string bytes = readFile(file("CONTROL.DAT"));
        records::ControlRecord control = records::decodeControlRecord(testsupport::asBytes(bytes));
        control.journalCount = count;
        writeFile(file("CONTROL.DAT"),
                  testsupport::toString(records::encodeControlRecord(control)));
    }

  private:
    testsupport::TempDir dir_;
    std::filesystem::path machine_;
};

} // namespace vantro::bench
