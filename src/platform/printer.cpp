/*
 * Emulates a parallel printer port for the program. It answers the port table and the status
 * register from the configured state, and breaks written lines at width_ columns. It opens its
 * output at the first byte it emits and closes it in endJob. Every write first checks
 * deviceStatus, so a faulty or absent printer takes no bytes.
 */
#include "platform/printer.h"

#include <stdio.h>

namespace vantro::platform {

PrinterPort::PrinterPort(std::filesystem::path machineDir, const MachineConfig& config)
    : machineDir_(std::move(machineDir)), state_(config.printer), output_(config.printerOutput) {}

PrinterPort::~PrinterPort() {
    endJob();
}

std::uint16_t PrinterPort::portTableEntry(int index) const {
    if (state_ == PrinterState::Absent) return 0;
    // Only the first table entry holds the port address.
    return index == 0 ? kFirstPortAddress : 0;
}

// Status port bits: 7 not busy, 6 acknowledge, 5 paper out, 4 selected, 3 no error.
std::uint8_t PrinterPort::readPort(std::uint16_t address) const {
    // Only the status register at base + 1 answers; for example, Busy gives 0x58, with bit 7 clear
    // and acknowledge, selected and no error set.
    if (state_ == PrinterState::Absent || address != kFirstPortAddress + 1) return 0xFF;
    switch (state_) {
    case PrinterState::NotReady:
        return 0xD0;
    case PrinterState::Busy:
        return 0x58;
    case PrinterState::PaperOut:
        return 0xF8;
    default:
        return 0xD8;
    }
}

Status PrinterPort::deviceStatus() const {
    if (state_ == PrinterState::Timeout || state_ == PrinterState::Absent) return {kDeviceTimeout};
    if (state_ == PrinterState::Fault) return {kDeviceFault};
    return {};
}

Status PrinterPort::write(std::string_view bytes) {
    if (auto status = deviceStatus(); !status.ok()) return status;
    std::string out;
    out.reserve(bytes.size() + 4);
    for (char c : bytes) {
        // The check comes before each byte, so with a width of 80 the 81st byte starts a new line
        // after CR LF.
        if (column_ >= width_) {
            out += "\r\n";
            column_ = 0;
        }
        out += c;
        ++column_;
    }
    return emit(out);
}

Status PrinterPort::endLine() {
    if (auto status = deviceStatus(); !status.ok()) return status;
    column_ = 0;
    return emit("\r\n");
}

Status PrinterPort::formFeed() {
    if (auto status = deviceStatus(); !status.ok()) return status;
    column_ = 0;
    return emit("\f");
}

Status PrinterPort::emit(std::string_view bytes) {
    if (!sink_) {
        if (!output_.empty() && output_.front() == '|') {
            sink_ = ::popen(output_.c_str() + 1, "w");
            piped_ = true;
        } else {
            // An absolute output path replaces machineDir_ in the join.
            sink_ = std::fopen((machineDir_ / output_).c_str(), "ab");
            piped_ = false;
        }
        if (!sink_) return {kDeviceFault};
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), sink_) != bytes.size()) return {kDeviceFault};
    // A flush at each line end lets a reader see whole lines.
    if (!bytes.empty() && bytes.back() == '\n') std::fflush(sink_);
    return {};
}

void PrinterPort::endJob() {
    if (!sink_) return;
    if (piped_)
        ::pclose(sink_);
    else
        std::fclose(sink_);
    sink_ = nullptr;
    // The next job starts counting columns from 0.
    column_ = 0;
}

} // namespace vantro::platform
