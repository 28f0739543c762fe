#include "common/printer_output.h"
#include "customer_inquiry/inquiry_run.h"

#include <string>

namespace vantro::customer_inquiry {
namespace {

constexpr int kPrinterWidth = 132;

} // namespace

void askOutputChoice(InquiryRun& run) {
    common::FieldEntry& entry = run.entry;
    entry.fieldLength = 1;
    entry.promptText = std::string("Print to (S)creen or (P)rinter ?") + common::Frame::kBlankLine;
    entry.promptPosition = 960; // row 16, column 1
    entry.fieldPosition = 993;  // row 16, column 34
    entry.lowestCharacter = 32;
    entry.highestCharacter = 122;
    entry.leadCharacter = 'S';
    entry.enterField(run.frame);

    common::Frame& frame = run.frame;
    run.outputToPrinter = false;
    // A one-character field returns a typed p as P. The printer must pass two checks
    // in a row before the list is sent to it.
    if (entry.entryText == "P" && common::printerPasses(frame) && common::printerPasses(frame)) {
        run.outputToPrinter = true;
        frame.machine().printer.setWidth(kPrinterWidth);
    }
    if (!run.outputToPrinter) return;
    const records::ControlRecord& control = frame.control();
    common::sendCodes(frame, common::controlCode(control.printerLeadIn) +
                                 common::controlCode(control.printerSetup));
}

} // namespace vantro::customer_inquiry
