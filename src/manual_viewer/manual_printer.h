#pragma once

#include "common/print_line.h"
#include "platform/pc/printer.h"

namespace vantro::manual_viewer {

// The printer as an output device for print lines. The viewer has no printer check
// with a question: a printer not ready fails like a failing write, the first failure
// is kept, and nothing more is sent after it.
class ManualPrinter : public common::OutputDevice {
  public:
    explicit ManualPrinter(platform::PrinterPort& port) : port_(port) {}

    int column() const override { return port_.column(); }
    void write(std::string_view bytes) override;
    void endLine() override;
    bool failed() const { return !status_.ok(); }

  private:
    platform::PrinterPort& port_;
    // False once a write failed or the printer showed itself not ready (a missing
    // port fails on the write by itself).
    bool usable();

    platform::Status status_;
};

} // namespace vantro::manual_viewer
