/*
 * Imitates the first parallel printer from the configured PrinterState. The port table and status
 * port answer from that state alone. write, endLine, writeLine and formFeed first check
 * deviceStatus, break text at the width through broken, and pass the bytes to emit. The first
 * emitted byte of a job creates the sink, labelled with the program, stamp and codes current at
 * that moment. endJob closes the sink and dropJob lets it go, and both reset the column.
 */
#include "platform/pc/printer.h"

namespace vantro::platform {

PrinterPort::PrinterPort(std::filesystem::path machineDir, const MachineConfig& config,
                         const Clock* clock)
    : machineDir_(std::move(machineDir)), state_(config.printer), output_(config.printerOutput),
      clock_(clock) {}

PrinterPort::~PrinterPort() {
    // An open job is released here without the close check that endJob makes.
    dropJob();
}

std::uint16_t PrinterPort::portTableEntry(int index) const {
    if (state_ == PrinterState::Absent) return 0;
    // Only the first of the four table entries holds a port; an absent printer leaves all four
    // zero.
    return index == 0 ? kFirstPortAddress : 0;
}

// Status port bits: 7 not busy, 6 acknowledge, 5 paper out, 4 selected, 3 no error.
std::uint8_t PrinterPort::readPort(std::uint16_t address) const {
    // Any other address, or any address when there is no printer, reads as 0xFF.
    if (state_ == PrinterState::Absent || address != kFirstPortAddress + 1) return 0xFF;
    switch (state_) {
    case PrinterState::NotReady:
        // Not busy, acknowledge and selected, with bit 3 clear: an error.
        return 0xD0;
    case PrinterState::Busy:
        // Bit 7 clear: busy, otherwise acknowledge, selected and no error.
        return 0x58;
    case PrinterState::PaperOut:
        return 0xF8;
    default:
        return 0xD8;
    }
}

std::uint16_t PrinterPort::firstPortAddress() const {
    std::uint16_t base = 0;
    // Stops at the first non-zero entry; with this table that is entry 0, or none when the printer
    // is absent.
    for (int i = 0; i < 4 && base == 0; ++i)
        base = portTableEntry(i);
    return base;
}

bool PrinterPort::errorLineActive(std::uint16_t base) const {
    // Example: NotReady's 0xD0 has bit 3 clear, the XOR sets it, so the line is active; the ready
    // 0xD8 and the absent 0xFF both give false.
    const auto status = static_cast<std::uint8_t>((readPort(base + 1) & 0xF8) ^ 0x48);
    return (status & 0x08) != 0;
}

Status PrinterPort::deviceStatus() const {
    // NotReady, Busy and PaperOut still accept output; only these states refuse it.
    if (state_ == PrinterState::Timeout || state_ == PrinterState::Absent) return {kDeviceTimeout};
    if (state_ == PrinterState::Fault) return {kDeviceFault};
    return {};
}

std::string PrinterPort::broken(std::string_view bytes) {
    // Example at width 80, column_ 78 (counted from 0), bytes "ABCDE": 83 exceeds 80, so the loop
    // gives "AB\r\nCDE" and leaves column_ at 3.
    if (column_ + static_cast<std::int64_t>(bytes.size()) <= width_) {
        column_ += static_cast<int>(bytes.size()); // the common case: it fits
        return std::string(bytes);
    }
    std::string out;
    out.reserve(bytes.size() + 4);
    for (char c : bytes) {
        // The line end goes before the byte that would pass the width, so a text ending exactly at
        // the width gets no trailing break.
        if (column_ >= width_) {
            out += "\r\n";
            column_ = 0;
        }
        out += c;
        ++column_;
    }
    return out;
}

Status PrinterPort::write(std::string_view bytes) {
    if (auto status = deviceStatus(); !status.ok()) return status;
    return emit(broken(bytes));
}

Status PrinterPort::endLine() {
    if (auto status = deviceStatus(); !status.ok()) return status;
    column_ = 0;
    return emit("\r\n");
}

Status PrinterPort::writeLine(std::string_view bytes) {
    if (auto status = deviceStatus(); !status.ok()) return status;
    // Kept so that a failed emit can undo both the breaking and the reset to column 0 below.
    const int startColumn = column_;
    std::string out = broken(bytes);
    out += "\r\n";
    column_ = 0;
    Status status = emit(out);
    if (!status.ok()) column_ = startColumn; // sent again, it breaks as before
    return status;
}

Status PrinterPort::formFeed() {
    if (auto status = deviceStatus(); !status.ok()) return status;
    column_ = 0;
    return emit("\f");
}

Status PrinterPort::emit(std::string_view bytes) {
    // The sink is created lazily, so a job's label is fixed by setProgram, setCodes and the clock
    // as they stand at its first byte.
    if (!sink_) sink_ = makePrintSink(machineDir_, output_, {program_, stamp(), codes_});
    return sink_->write(bytes);
}

Status PrinterPort::endJob() {
    if (!sink_) return {};
    // A failed close returns before dropJob, so column_ stays as well as the sink.
    if (Status closed = sink_->close(); !closed.ok()) return closed;
    dropJob();
    return {};
}

// "YYYY-MM-DD-HHMM" of the emulated clock.
std::string PrinterPort::stamp() const {
    std::string date, time;
    if (clock_) {
        date = clock_->dateText();
        time = clock_->timeText();
    } else {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char text[20];
        std::strftime(text, sizeof text, "%m-%d-%Y %H:%M:%S", &local);
        // The first 10 characters are the date and the 8 from offset 11 the time, the same text
        // form the emulated clock's date and time are read in.
        date = std::string(text, 10);
        time = std::string(text + 11, 8);
    }
    // MM-DD-YYYY and HH:MM:SS become YYYY-MM-DD-HHMM: the year from offset 6, month and day from
    // offset 0, and hours and minutes on either side of the colon at 2.
    return date.substr(6, 4) + "-" + date.substr(0, 5) + "-" + time.substr(0, 2) +
           time.substr(3, 2);
}

void PrinterPort::dropJob() {
    sink_.reset();
    column_ = 0;
}

} // namespace vantro::platform
