#pragma once

#include "records/control_record.h"
#include "tools/setup_command.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>

namespace vantro::bench {

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Adds an encoded record to the bytes of a record file.
template <std::size_t N>
void appendRecord(std::string& bytes, const std::array<std::uint8_t, N>& record) {
    bytes.append(reinterpret_cast<const char*>(record.data()), N);
}

// A hard-disk store made by the set-up in a fresh temporary folder, which goes with
// everything in it when the object goes.
class ScratchStore {
  public:
    ScratchStore() {
        char pattern[] = "/tmp/vantro-bench-XXXXXX";
        if (!::mkdtemp(pattern)) throw std::runtime_error("no temporary directory");
        dir_ = pattern;
        machine_ = dir_ / "store";
        std::ostringstream out, err;
        if (tools::runSetupCommand({machine_.string()}, out, err) != 0)
            throw std::runtime_error(err.str());
    }
    ~ScratchStore() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

    const std::filesystem::path& machine() const { return machine_; }
    // A file of drive C.
    std::filesystem::path file(const std::string& name) const { return machine_ / "C" / name; }

    // Sets the journal count of the control record.
    void setJournalCount(std::int16_t count) const {
        const std::string bytes = readFile(file("CONTROL.DAT"));
        records::ControlRecord control = records::decodeControlRecord(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        control.journalCount = count;
        std::string out;
        appendRecord(out, records::encodeControlRecord(control));
        writeFile(file("CONTROL.DAT"), out);
    }

  private:
    std::filesystem::path dir_;
    std::filesystem::path machine_;
};

} // namespace vantro::bench
