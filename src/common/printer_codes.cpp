/*
 * Printer output outside print lines, each gated by the frame's printer check.
 */
#include "common/printer_codes.h"

namespace vantro::common {

bool printerPasses(Frame& frame) {
    frame.checkPrinter();
    return !frame.printerOff();
}

bool sendFormFeed(Frame& frame) {
    if (!printerPasses(frame)) return false;
    // A skipped form feed still returns true: only the check decides.
    frame.attempt([&] { return frame.machine().printer.formFeed(); });
    return true;
}

void sendCodes(Frame& frame, std::string_view bytes) {
    frame.checkPrinter();
    if (frame.printerOff()) return;
    frame.attempt([&] { return frame.machine().printer.write(bytes); });
}

} // namespace vantro::common
