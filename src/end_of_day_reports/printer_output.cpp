/*
 * Prints the store letterhead on the printer. The store name comes first, between the enlarged-on
 * and enlarged-off codes and centred on 50 columns. Three address lines follow, centred on 80
 * columns, with the clock date at column 70 on the first, and then an empty line.
 */
#include "end_of_day_reports/printer_output.h"

#include "common/print_line.h"
#include "records/control_record.h"

#include <cmath>

namespace vantro::end_of_day_reports {
namespace {

// The letterhead centres each text by the full width of its field, halves upward.
int centredColumn(int lineWidth, std::size_t fieldWidth) {
    // For example, width 80 with field 25 gives floor(27.5 + 0.5) = 28, and field 14 gives
    // floor(33 + 0.5) = 33.
    return static_cast<int>(std::floor((lineWidth - static_cast<double>(fieldWidth)) * 0.5 + 0.5));
}

// Centring uses these fixed field widths rather than the text's own length, so each address line
// starts at the same column whatever it holds.
constexpr std::size_t kAddressWidths[] = {25, 14, 20};

} // namespace

void printLetterhead(common::Frame& frame) {
    const records::ControlRecord& control = frame.control();
    const std::string leadIn = controlCode(control.printerLeadIn);
    common::OutputDevice& printer = frame.printer();

    // The name is centred by the full store-name field length.
    common::PrintLine(printer)
        .text(leadIn + controlCode(control.enlargedOn))
        .tab(centredColumn(50, records::kStoreNameLength))
        .text(records::decodeStoreName(control))
        .text(leadIn + controlCode(control.enlargedOff))
        .end();
    common::PrintLine(printer)
        .tab(centredColumn(80, kAddressWidths[0]))
        .text(control.addressLine1)
        .tab(70)
        .text(frame.machine().clock.dateText())
        .end();
    common::PrintLine(printer)
        .tab(centredColumn(80, kAddressWidths[1]))
        .text(control.addressLine2)
        .end();
    common::PrintLine(printer)
        .tab(centredColumn(80, kAddressWidths[2]))
        .text(control.addressLine3)
        .end();
    common::PrintLine(printer).end();
}

} // namespace vantro::end_of_day_reports
