#pragma once

#include "platform/core/error.h"
#include "platform/core/machine_config.h"
#include "platform/pc/clock.h"
#include "platform/print/print_sink.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace vantro::platform {

// The printer on the first parallel port, imitated from machine.conf: the BIOS
// table of port addresses, the status port, and line output into the
// printer-output sink (platform/print_sink.h). A failed write or job end is a device
// fault (25), as a printer reporting an error would give.
class PrinterPort {
  public:
    static constexpr std::uint16_t kFirstPortAddress = 0x378;
    static constexpr int kDefaultWidth = 80;

    // A job is stamped with the time of `clock` (the host's when there is none).
    PrinterPort(std::filesystem::path machineDir, const MachineConfig& config,
                const Clock* clock = nullptr);
    ~PrinterPort();
    PrinterPort(const PrinterPort&) = delete;
    PrinterPort& operator=(const PrinterPort&) = delete;

    // The 16-bit word at offset 8 + 2 * index (index 0 to 3) of the BIOS data area.
    std::uint16_t portTableEntry(int index) const;
    // The byte read from a port address; the status port is base + 1.
    std::uint8_t readPort(std::uint16_t address) const;
    // The base address of the first port in the table; 0 when the table has none.
    std::uint16_t firstPortAddress() const;
    // True when the status port of the port at `base` shows the printer's error line
    // active (bits 3 to 7 kept, bits 6 and 3 inverted: bit 3 set), a printer not ready.
    bool errorLineActive(std::uint16_t base) const;

    // Every byte counts as a column; a line longer than the width is broken after
    // that many bytes. Width 80 until a program sets another.
    void setWidth(int width) { width_ = width; }
    int width() const { return width_; }
    int column() const { return column_ + 1; }

    // What the jobs from now on are labelled with: the program printing them, and the
    // store's printer codes from its control record.
    void setProgram(std::string name) { program_ = std::move(name); }
    void setCodes(const PrinterCodes& codes) { codes_ = codes; }

    Status write(std::string_view bytes);
    Status endLine();
    // The text and the line end in one output, so a line that fails is sent again
    // whole, never half of it.
    Status writeLine(std::string_view bytes);
    Status formFeed();
    // Ends the current print job: its sink is closed. On a failure the job stays, so
    // ending it again is a retry.
    Status endJob();
    // Lets the current job go as it stands, without a check.
    void dropJob();

  private:
    // The bytes with a line end wherever the width is reached, counted in column_.
    std::string broken(std::string_view bytes);

    Status deviceStatus() const;
    Status emit(std::string_view bytes);
    std::string stamp() const;

    std::filesystem::path machineDir_;
    PrinterState state_;
    std::string output_;
    const Clock* clock_;
    std::string program_ = "PRINT";
    PrinterCodes codes_;
    std::unique_ptr<PrintSink> sink_;
    int width_ = kDefaultWidth;
    int column_ = 0;
};

} // namespace vantro::platform
