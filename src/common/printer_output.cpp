/*
 * Report printer output. Form feeds and raw codes run the frame's printer check before sending. A
 * form feed can also be sent as a print line, whose check the printer device runs itself. The
 * store letterhead is written as five print lines.
 */
#include "common/printer_output.h"

#include "common/print_line.h"
#include "records/control_record.h"

#include <cmath>

namespace vantro::common {
namespace {

// The letterhead centres each text by the full width of its field, halves upward.
int centredColumn(int lineWidth, std::size_t fieldWidth) {
    // Centring 25 in 80: (80 - 25) * 0.5 = 27.5, rounded half up to column 28; width 14 gives 33.
    return static_cast<int>(std::floor((lineWidth - static_cast<double>(fieldWidth)) * 0.5 + 0.5));
}

// Field widths of the three address lines: each is centred by its field, not by its text.
constexpr std::size_t kAddressWidths[] = {25, 14, 20};

} // namespace

bool printerPasses(Frame& frame) {
    frame.checkPrinter();
    return !frame.printerOff();
}

bool sendFormFeed(Frame& frame) {
    if (!printerPasses(frame)) return false;
    frame.attempt([&] { return frame.machine().printer.formFeed(); });
    return true;
}

bool printFormFeedLine(Frame& frame) {
    PrintLine(frame.printer()).text("\f").end();
    // Read only after end(), since the line's check runs when it ends.
    return frame.lastLinePassedCheck();
}

void sendCodes(Frame& frame, std::string_view bytes) {
    frame.checkPrinter();
    if (frame.printerOff()) return;
    frame.attempt([&] { return frame.machine().printer.write(bytes); });
}

void printLetterhead(Frame& frame) {
    const records::ControlRecord& control = frame.control();
    const std::string leadIn = controlCode(control.printerLeadIn);
    OutputDevice& printer = frame.printer();

    // The lead-in and enlarged-on codes come before the tab, so their bytes count as columns and
    // move the name right.
    PrintLine(printer)
        .text(leadIn + controlCode(control.enlargedOn))
        .tab(centredColumn(50, records::kStoreNameLength))
        .text(records::decodeStoreName(control))
        .text(leadIn + controlCode(control.enlargedOff))
        .end();
    PrintLine(printer)
        .tab(centredColumn(80, kAddressWidths[0]))
        .text(control.addressLine1)
        .tab(70)
        .text(frame.machine().clock.dateText())
        .end();
    PrintLine(printer).tab(centredColumn(80, kAddressWidths[1])).text(control.addressLine2).end();
    PrintLine(printer).tab(centredColumn(80, kAddressWidths[2])).text(control.addressLine3).end();
    // The empty line closing the letterhead also passes the check.
    PrintLine(printer).end();
}

} // namespace vantro::common
