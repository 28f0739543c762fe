/*
 * Sends print lines to the port through a sticky status: once a write fails or the port's error
 * line is active, every later write and line end is dropped.
 */
#include "manual_viewer/manual_printer.h"

namespace vantro::manual_viewer {

bool ManualPrinter::usable() {
    if (status_.ok()) {
        const std::uint16_t base = port_.firstPortAddress();
        // A base of 0 skips the check; the write itself then fails.
        if (base != 0 && port_.errorLineActive(base)) status_ = {platform::kDeviceTimeout};
    }
    return status_.ok();
}

void ManualPrinter::write(std::string_view bytes) {
    if (usable()) status_ = port_.write(bytes);
}

void ManualPrinter::endLine() {
    if (usable()) status_ = port_.endLine();
}

} // namespace vantro::manual_viewer
