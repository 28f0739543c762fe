#include "startup_date_time/startup_run.h"

namespace vantro::startup_date_time {

void sendStartOfDayCodes(StartupRun& run) {
    common::Frame& frame = run.frame;
    const records::ControlRecord& control = frame.control();
    const std::string codes =
        records::controlCode(control.printerLeadIn) + records::controlCode(control.printerSetup);
    // No printer check: the codes go straight to the port.
    common::Statement statement;
    statement.failureText = "Printer fault ";
    frame.attempt([&] { return frame.machine().printer.write(codes); }, statement);
}

} // namespace vantro::startup_date_time
