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
    platform::PrinterPort& printer = frame.machine().printer;
    // The codes reach the printer only when the job is delivered (a command printer
    // runs then): its failure is the statement's too.
    if (frame.attempt([&] { return printer.write(codes); }, statement))
        frame.attempt([&] { return printer.endJob(); }, statement);
}

} // namespace vantro::startup_date_time
